#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "game/match/records/colors.h"

namespace varlo::rooms {
class RoomService;
}
namespace varlo::ui {
class Button;
class Text;
}  // namespace varlo::ui

namespace varlo::net {

class BallPreview;
class ColorChoice;
class GameNetworkManager;
class SeatCard;

/// The pre-game room, where the participants of a match gather and claim colours until the host starts it. A solo match
/// passes through it too. Whatever changes in the roster, the whole screen is redrawn from it.
class ColorSelectionHandler final : public Component {
public:
    static constexpr const char* kObjectName = "ColorSelectionHandler";

    static ColorSelectionHandler* find(const World& world) { return world.find<ColorSelectionHandler>(kObjectName); }

    void onSelectedColorIndex(int colorIndex);
    void startAndLockGame();
    void onLeavePress();
    void showSoloGamePopup() { playSoloGamePopup->setActive(true); }
    void hideSoloPopup() { playSoloGamePopup->setActive(false); }
    void startSoloGame();
    void hideColorNotSelectedPopup() { colorNotSelectedErrorPopup->setActive(false); }

    void startCountdown();
    /// On the host it stops everyone's.
    void stopCountdown();
    void stopBotCountdown() { botTimer_.stop(); }
    /// After a seat has come or gone.
    void updateAllPlayers();
    /// The old host's countdown goes with it.
    void onHostChanged() { clearCountdown(); }

    std::array<Ref<SeatCard>, match::kMaxSeats> playerInfoObjects;
    std::array<Ref<ColorChoice>, match::kColorCount> colorButtons;
    Ref<BallPreview> startingPoint;
    Ref<ui::Text> courseTitle;
    Ref<ui::Button> startButton;
    Ref<GameObject> soloButton;
    Ref<GameObject> lookingForPlayersIcon;
    Ref<ui::Text> lookingForPlayersText;
    /// The countdown as the host sees it, and as the others do.
    Ref<GameObject> notReadyPopup;
    Ref<ui::Text> timeLabel;
    Ref<GameObject> countdownSecondaryTextMain;
    Ref<ui::Text> countdownSecondaryLabel;
    Ref<GameObject> playSoloGamePopup;
    Ref<GameObject> colorNotSelectedErrorPopup;
    Ref<GameNetworkManager> networkManager;

private:
    void start() override;

    void findOrAddNetworkManager();
    void planBots();
    /// That many bots, the first after `time` and each further one a moment later.
    Routine addBotAfterTime(float time, int count);

    void redraw();
    /// The preview of the local player's ball: in bare metal, or in a colour.
    void addDefaultBall() { setNewBallColor(match::kMetalColorName); }
    void onFinalizedColorSelectionIndex(int colorIndex) { setNewBallColor(match::colorName(colorIndex)); }
    void setNewBallColor(std::string_view colorName);
    void updateColorButtons();
    void updateStartButton();
    int getNumberOfPlayersReady() const;
    bool getAllPlayersReady() const;
    bool localPlayerReady() const;

    Routine countDownToStart(int secondsToStart);
    void clearCountdown();
    void forceGameStart();
    void onPlayerDisconnectedCallback();
    void startGame();
    void onDisconnectedFromPhotonForSolo();
    rooms::RoomService& rooms() const;

    int botsToAdd_ = 0;
    int botsAdded_ = 0;
    RoutineHandle botTimer_;
    RoutineHandle countdown_;
    /// From the countdown's first second until it is stopped.
    bool starting_ = false;
    /// The players without a colour whom the host has dropped, and waits to see go.
    std::vector<int> dropped_;
};

}  // namespace varlo::net
