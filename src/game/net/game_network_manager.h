#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/bots/ai_controller_query_source.h"
#include "game/match/records/base_player.h"

namespace varlo::match {
class GameController;
}
namespace varlo::rooms {
class Value;
}

namespace varlo::net {

struct NetworkParts;

/// Waits for the rooms asked for from its start until the next wait starts. Each request made meanwhile carries it,
/// and it hears of that request's refusal alone, never of another's.
struct RoomWaiter {
    enum class Refusal { NotMade, Gone };

    std::function<void(Refusal)> onRefused;
    /// Given up, it hears nothing more, and a room that one of its requests still brings is left at once.
    bool givenUp = false;
};

/// Carries one match, online or solo, from the lobby to the results, on the persistent object "NetworkManager". It is
/// the face that everything else sees; the work is done by the collaborators in `NetworkParts`.
///
/// A seat is an index into `playersData`. Seats move down when a participant leaves.
class GameNetworkManager final : public Component, public bots::AIControllerQuerySource {
public:
    static constexpr const char* kObjectName = "NetworkManager";
    static constexpr const char* kTemplate = "NetworkManager";

    using ConnectedCallback = std::function<void(GameNetworkManager&)>;
    using CreateMatchCallback =
        std::function<void(bool success, const std::string& roomName, const std::string& password)>;

    static GameNetworkManager* find(const World& world) { return world.find<GameNetworkManager>(kObjectName); }
    /// A fresh manager from the template, under its name.
    static GameNetworkManager& create(World& world);

    GameNetworkManager();
    ~GameNetworkManager() override;

    NetworkParts& parts() const { return *parts_; }

    // Connection and rooms.

    /// `callback` runs once the lobby is entered, or at once when already connected.
    void connectToPhoton(const ConnectedCallback& callback = {});
    /// Any free public room of that course, or else a new one.
    void joinRandomInternetMatch(int seats, const std::string& courseID, int cost);
    void startInternetMatch(bool isPublic, int seats, int type, const std::string& password,
                            const std::string& roomName, const std::string& courseID, int cost,
                            CreateMatchCallback callback);
    void startPublicInternetMatch(int seats, int cost);
    void joinSpecificInternetMatch(bool isPublic, int seats, const std::string& password, const std::string& courseID,
                                   const std::string& roomName, int cost);
    void setMultiplayerType(bool isOneOnOne) { multiplayerTypeIsOneOnOne = isOneOnOne; }
    /// The requests made from now on, and the connection callback, are the new waiter's.
    std::shared_ptr<RoomWaiter> awaitRoom(std::function<void(RoomWaiter::Refusal)> onRefused);
    /// Gives up the waiter's requests, and its connection callback: a room that one of them still brings is left at
    /// once, and nobody hears of it. Requests of a later waiter go on.
    void abandonRoomRequest(RoomWaiter& waiter);
    /// The player's own leave.
    void leavePhotonUnityRoom();
    /// What the end of the connection sets off; for a screen that finds the connection already gone.
    void OnDisconnectedFromPhoton();
    void destroyAndGoToNewScene();
    /// Refunds the fee where it is due, and ends this manager with its roster.
    void destroyActiveNetworkManager();
    /// What leaving the running match now, by the player's own choice, costs: its fee, or 0 when none was paid or it
    /// would come back.
    int feeKeptOnOwnLeave() const;

    // The match.

    /// Takes the fee, builds every seat's panel and pieces, and hands out the first turn.
    void OnGameControllerReady();
    void onPayForRoomCompleted(bool success);
    void HandlePlayerWonMsg(int winner);
    /// The master's hand-over of a silent device's turn, which every device, this one too, takes in the room's order.
    void handOverSilentTurn(int seat);
    /// Whether this device is the one to hand on the turn of a device that has gone silent: the master's, unless it is
    /// the master's own turn.
    bool handsOnSilentTurns() const;
    /// Hands the turn to a seat on every device.
    void setNewPlayerPosition(int seat);
    /// The same on this device alone.
    void UpdateCurrentPlayer(int seat);
    void OnUpdateCurrentPlayerInGame();
    void onPlayerReady();
    void OnUpdatePlayerCountInGame();

    // Events. The sender applies its own at once, except poses, swings, the hiding of the boot and those that start
    // the match.

    /// An event from another device. A bad one is logged and ignored.
    void OnEvent(uint8_t code, const rooms::Value& content, int sender);
    /// Game time of the last event let in from the device in that seat, or raised by this one when the seat is its own;
    /// minus infinity before the first.
    double lastHeardFrom(int seat) const;
    /// Events wait until this is called.
    void setColorSelectionSceneLoaded();
    /// Without `force`, a pose that repeats the last one of its kind is not sent.
    void sendBallPositionUpdate(int playerID, const Vec3& position, const Quat& rotation, bool force);
    void sendMalletPositionUpdate(int playerID, const Vec3& position, const Quat& rotation, bool force);
    void sendSwingMessage(int seat);
    void sendPlayerCompletion(int seat, int progress);
    void sendGameWonMessage(int winner);
    void sendAttackInfo(int seat, const Vec3& position, float rotation, int attackType, int attackID);
    void sendAttackSetOffMessage(const std::string& objectName);
    void sendHideEmbedMessage(int seat);
    void sendSledgeHammerAttackMessage(int target) { sendSledgeHammerAttackMessageForBot(target, localPlayerPosition); }
    void sendSledgeHammerAttackMessageForBot(int target, int botSeat);
    void sendBootAttackMessage(int target) { sendBootAttackMessageForBot(target, localPlayerPosition); }
    void sendBootAttackMessageForBot(int target, int botSeat);
    void sendHideBootAttackMsg() { sendHideBootAttackMsgForBot(localPlayerPosition); }
    void sendHideBootAttackMsgForBot(int botSeat);
    void sendChatMessage(bool isEmoji, int group, int index);
    void sendChatMessageForBot(int botSeat, bool isEmoji, int group, int index);
    void sendHideChatMessage() { sendHideChatMessageForBot(localPlayerPosition); }
    void sendHideChatMessageForBot(int botSeat);
    void sendRemoteProfileInfo();
    void sendRemoteColorTakenEvent(int color);
    void sendStartCountdownMsg();
    void sendStopCountdownMsg();
    /// Repeated until every device has confirmed it; a host that waits 20 seconds in vain disconnects.
    void sendStartGameMessage();
    void sendMessageConfirmed();
    void cleanRoomCache();

    // Roster, colours and bots.

    int seatCount() const { return static_cast<int>(playersData.size()); }
    bool hasSeat(int seat) const { return seat >= 0 && seat < seatCount(); }
    /// Throws for a seat that is not in the roster.
    match::BasePlayer& participant(int seat) const { return *playersData.at(seat); }
    /// Asks every other device for the colour. `callback` hears of each colour taken from then on.
    void onColorSelected(int color, std::function<void(int seat)> callback);
    void onColorConfirmed(int color);
    void onBotColorSelected(int color, int botSeat);
    /// The first seat that holds the colour, or -1.
    int colorTakenByIndex(int color) const;
    /// "Green" for what is no colour.
    static std::string colorDescriptorForIndex(int color);
    void clearAllColorSelectionCallbacks();
    /// Adds nothing once the pool of names is gone.
    void addBot();
    void removeBot(const Ref<match::BasePlayer>& bot);
    void removeBotAfterTime(float delay, const Ref<match::BasePlayer>& bot);
    void removeAllBots();
    void clearBotNames();
    /// For debugging: a bot named "Dummy", before the match.
    void addDummyPlayer();

    // Panels.

    /// The name of the seat's panel in the match display.
    std::string getIdentifierInfoForPosition(int seat) const;
    /// Shows the local player's new points on its panel.
    void updateLocalUserPointsInfo();

    // What bots ask.

    int getCurrentAttackID() override;
    int getTotalPlayers() const override { return seatCount(); }
    bool getFurthestPlayerTargetIsEnd() const override;
    int getFurthestPlayerIndex() const override;
    bool getIsFirstHit(int seat) const override;
    std::vector<int> getAvailableColors() const override;
    void endBotTurn(int seat) override;
    float getRelTargetAngleToNextTarget(int seat, float angleToTarget) const override;
    Vec3 getPlayerBallPos(int seat) const override;
    Vec3 getNextTargetGemPos(int seat, int additionalOffset) const override;
    Vec3 getTargetAttackPlatformPos(int seat) const override;

    /// Humans in the order they joined the room, then bots.
    std::vector<Ref<match::BasePlayer>> playersData;
    int localPlayerPosition = 0;
    /// The seat whose turn it is.
    int currentPlayer = 0;
    /// The course id.
    std::string levelID;
    int roomCost = 0;
    bool multiplayerTypeIsOneOnOne = false;
    bool isPrivateMatch = true;
    bool isSinglePlayer = false;
    bool singlePlayerStartedFromLobby = false;
    /// Cleared by a screen that goes on by itself after a disconnection.
    bool returnHomeOnDisconnect = true;
    bool didDisconnectOnPurpose = false;
    bool playerReady = false;
    /// Null until the match scene has reported ready.
    Ref<match::GameController> localController;
    /// What those who left a running match had reached, by display name.
    std::map<std::string, Vec3> savedUserBallPos;
    std::map<std::string, int> savedUserCompletion;

    ConnectedCallback photonConnectedCallback;
    std::function<void(int seat)> colorFinalizedCallback;
    std::function<void(int seat, bool isHost)> profileInfoUpdateCallback;
    std::function<void()> playerDisconnectedCallback;
    /// Runs in place of leaving when the connection ends.
    std::function<void()> startSoloFromLobbyCallback;

    /// Panel templates, by seat.
    std::vector<std::string> uiPlayerPrefabsOneOnOne;
    std::vector<std::string> uiPlayerPrefabsGroup;

private:
    void awake() override;
    void start() override;
    void onDestroy() override;

    std::unique_ptr<NetworkParts> parts_;
};

}  // namespace varlo::net
