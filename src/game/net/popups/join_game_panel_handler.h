#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/net/match_records.h"
#include "services/rooms/room_service.h"

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::net {

class GameNetworkManager;
class RoomRequestWait;

/// The invitation popup, which may open over any screen.
class JoinGamePanelHandler final : public Component, private rooms::RoomListener {
public:
    static constexpr const char* kTemplate = "Popups/JoinGamePanel";

    /// A type that is not a number counts as one-on-one.
    void setGameInfo(const std::string& names, const std::string& matchName, const std::string& matchPassword,
                     const std::string& matchTypeString, const std::string& levelID);

    /// By the name that the server stamped on the invitation.
    void setInviter(const std::string& name);

    void onJoinNowPressed();
    void onJoinLaterPressed();

    Ref<ui::Text> inviterText;
    Ref<ui::Text> playersText;
    Ref<ui::Text> priceText;
    Ref<ui::Text> courseText;
    Ref<ui::Image> coursePicture;
    /// Shown over a running match, which joining leaves.
    Ref<ui::Text> leavingText;
    /// Grows to make room for that line.
    Ref<GameObject> card;
    PrivateMatchInfoJSON matchInfo;
    bool tryingToJoinGame = false;

private:
    void awake() override;
    void onDisconnected() override;

    void warnOfLeaving();
    void loadGame();
    void onConnectedToPhoton(GameNetworkManager& networkManager);
    void stopTrying();
    void close();

    Ref<RoomRequestWait> roomWait_;
    Ref<GameNetworkManager> ownManager_;
    /// "Join now" was pressed, and waits for the old connection to end.
    bool joinOnDisconnect_ = false;
    /// The screen behind has lost its network manager to this popup.
    bool strandedScreen_ = false;
};

}  // namespace varlo::net
