#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/bots/ai_chat_response_type.h"

namespace varlo::match {
class BasePlayer;
class GameController;
}  // namespace varlo::match
namespace varlo::net {
class GameNetworkManager;
}
namespace varlo::shell {
class SoundsController;
}

namespace varlo::bots {

class AIControllerQuerySource;
class BotPersona;
class BotSwing;
class BotTurn;

/// What all the bots of one device know: `context.shared<BotKnowledge>()`.
struct BotKnowledge {
    /// A player with a weak mallet meets bots with weak mallets.
    std::string localPlayerMalletName;
};

/// One computer opponent, on an object "Bot" beside its own participant record. `BotTurn` paces its turn and uses its
/// attacks, `BotSwing` aims and strikes, and `BotPersona` gives it a profile and a voice.
class AIController final : public Component {
public:
    /// The text resource "BotNames".
    static std::vector<std::string> getAllBotNames(const Context& context);

    AIController();
    ~AIController() override;

    void setBotName(std::string name);
    /// Once the manager, the query source and the seat are set: settles how well it plays, and later claims a colour.
    void onNetworkManagerReady();
    /// Once its ball is built.
    void setupBallCallbacks();
    /// One time in three, it says something after a while.
    void respondToChatEvent(AIChatResponseType eventType);

    void startBotTurn();
    /// Gives up control without handing the turn on.
    void endTurn();
    /// `ball` has rolled over an attack platform.
    void gotAttackCallback(int attackIndex, GameObject& ball);
    /// The swing of its mallet, or of the boot, has arrived.
    void applyHitToBall();

    BotTurn& turn() const { return *turn_; }
    BotSwing& swing() const { return *swing_; }

    Ref<match::GameController> localController;
    Ref<match::BasePlayer> basePlayer;
    Ref<shell::SoundsController> soundsController;
    Ref<net::GameNetworkManager> networkManager;
    /// The network manager, which takes its bots with it when it goes.
    AIControllerQuerySource* sourceGameDelegate = nullptr;
    /// Its seat.
    int playerPosition = 0;
    /// Both 0.5 to 1. At a difficulty of 1 it never misses its aim.
    float difficulty = 1;
    float aggressiveness = 1;

    bool hasControl = false;
    /// It keeps the turn after this stroke.
    bool madeItThroughTarget = false;
    /// It may pick up an attack.
    bool attackAvailable = false;
    bool hasAttack = false;
    /// "Mine", "Boot", "ReverseMine", "SledgeHammer", or empty.
    std::string currentAttack;
    int targetedPlayer = 0;
    /// The next swing kicks the targeted ball.
    bool inBootAttackMode = false;
    /// It has struck in this turn.
    bool isInSwing = false;
    bool ballInMotion = false;
    /// The centre about which a swing moves the mallet.
    Vec3 lastValidMalletPos{0};

private:
    void awake() override;
    void fixedUpdate() override;

    std::unique_ptr<BotPersona> persona_;
    std::unique_ptr<BotTurn> turn_;
    std::unique_ptr<BotSwing> swing_;
};

}  // namespace varlo::bots
