#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::net {

class GameNetworkManager;

/// What the two lobbies have in common: a connection, a list of priced courses to pick from, and their popups.
class LobbyScreen : public Component {
public:
    /// One course of the list, as the scene built it.
    struct Course {
        std::string id;
        std::function<void(const std::string& price)> showCost;
        std::function<void(bool selected)> showSelected;
    };

    void showNoLevelSelectedPopup() { noLevelSelectedPopup->setActive(true); }
    void hideNoLevelSelectedPopup() { noLevelSelectedPopup->setActive(false); }
    void onFailedToConnectToPhoton() { connectionFailedPopup->setActive(true); }
    void onOkayOnConnectionFailedPressed();
    void getCoinsPressed();

    Ref<GameNetworkManager> networkManager;
    Ref<GameObject> noLevelSelectedPopup;
    Ref<GameObject> connectionFailedPopup;
    std::vector<Course> courses;

protected:
    /// Covers the screen until the connection stands, and prices the courses.
    void openLobby(bool isPrivate);
    /// False, with the popup that says so, when the player cannot afford that course.
    bool pickCourse(int position);
    /// Empty until a course is picked.
    const std::string& selectedLevelID() const { return selectedLevelID_; }
    void click() const;
    void leaveForFirstScene() const;

private:
    std::string selectedLevelID_;
};

}  // namespace varlo::net
