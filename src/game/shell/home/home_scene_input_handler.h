#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace varlo::ui {
class Slider;
}

namespace varlo::net {
class GameNetworkManager;
class LobbyInfo;
class MatchList;
class RoomRequestWait;
}  // namespace varlo::net

namespace varlo::shell {

class HomePlayerCard;

/// The hub of the game, on the home scene's object "InputHandler".
class HomeSceneInputHandler final : public Component {
public:
    static constexpr const char* kObjectName = "InputHandler";

    /// Null in any other scene.
    static HomeSceneInputHandler* find(const World& world) { return world.find<HomeSceneInputHandler>(kObjectName); }
    /// Whether friends' running matches have been loaded once in this run.
    static bool& GamesLoadedForFirstTime(Context& context);

    /// Refreshes the player's card, the ticket badges and the calendar's counters.
    void addPlayerInfo();
    /// Lists a friend's running match that includes the player.
    void addMatch(const std::vector<std::string>& playerList, const std::vector<std::string>& playerids,
                  const std::string& matchName, const std::string& levelID, const std::string& password, int type);
    void addLobbyInfo(bool isOneOnOne, bool isPlayAlone);

    void onPublicPressed();
    void onPrivatePressed();
    void onSoloPressed();
    void onBackButtonPressed();
    void onLevelSelected(const std::string& levelID);
    void loadAccountScene();
    void loadAddFriendsScene();
    void loadStoreScene();
    void loadInfoScene();
    /// Hides the calendar when it is shown.
    void showCalendar(bool calledFromStart);

    void setDefaultProfilePicture(bool male);
    void hideProfileInfoPointer() { profilePicturePointer->setActive(false); }
    void hideFreeCoinsPanel() { freeCoinsPanel->setActive(false); }

    void onJoinGamePressed();
    void onNoThanksPressedFromGamesInPlay();

    /// The debug controls do nothing unless the configuration enables debugging.
    void toggleDebugMenu();
    void onSliderValueChanged();
    void onSESliderValueChanged();
    void addCoinsToUser(int coins);
    void resetPurchases();

    Ref<HomePlayerCard> playerCard;
    std::vector<Ref<GameObject>> ticketAvailableNots;
    Ref<GameObject> levelSelectionScene;
    std::vector<Ref<GameObject>> hiddenByCoursePicker;
    Ref<GameObject> calendarPanel;
    Ref<GameObject> freeCoinsPanel;
    Ref<GameObject> defaultProfilePicPanel;
    Ref<GameObject> profilePicturePointer;
    Ref<GameObject> gamesInPlayPanel;
    Ref<net::MatchList> gamesInPlay;
    Ref<net::LobbyInfo> lobbyInfo;
    Ref<net::GameNetworkManager> networkManager;
    Ref<ui::Slider> musicSlider;
    Ref<ui::Slider> seSlider;

private:
    void awake() override;
    void start() override;
    void closeRoomService();
    void greet();
    void showCoursePicker(bool shown);
    void onPhotonConnectedCallback(net::GameNetworkManager& manager);
    void open(const char* scene);
    bool debugEnabled() const;

    Ref<net::RoomRequestWait> joinWait_;
};

}  // namespace varlo::shell
