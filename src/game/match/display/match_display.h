#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::match {

class CameraController;
class JoystickPanelHandler;
class MapController;

/// The buttons and texts over a match, on its "Canvas".
class MatchDisplay final : public Component {
public:
    void setTurnText(std::string text);
    /// Of a solo match. A best score below 1 is none.
    void showScorePanel(int bestScore);
    void showStrokes(int strokes);

    void showExitMenu() { exitMenu->setActive(true); }
    void hideExitMenu() { exitMenu->setActive(false); }
    /// While an attack is being used, Back takes the place of the exit and map buttons.
    void showBackButton(bool shown);

    void showAttackButton(std::string_view attack);
    void hideAttackButton() { attackButtonHolder->setActive(false); }
    /// It grows as the attack button shrinks.
    void showPlaceButton();
    void hidePlaceButton(bool showAttackButton);
    void setPlaceButtonText(std::string text);

    void showMap();
    void hideMap();
    void clearForResults();

    Ref<GameObject> exitButton;
    Ref<GameObject> backButton;
    Ref<GameObject> mapButton;
    Ref<GameObject> exitMenu;
    Ref<ui::Text> currentPlayerNameText;
    Ref<GameObject> scorePanel;
    Ref<ui::Text> currentScoreText;
    Ref<ui::Text> bestScoreText;
    Ref<GameObject> attackButtonHolder;
    Ref<GameObject> attackButton;
    Ref<ui::Image> attackPicture;
    Ref<GameObject> fadePanel;
    Ref<GameObject> placeAttackButton;
    Ref<ui::Text> placeAttackButtonText;
    Ref<JoystickPanelHandler> joystickHandler;
    Ref<MapController> mapPanel;
    Ref<CameraController> cameraController;

private:
    Routine growPlaceButton();
    Routine shrinkPlaceButton(bool showAttackButton);
    void setMapOpen(bool open);
};

/// The picture of an attack's model.
std::string attackImage(std::string_view attack);

}  // namespace varlo::match
