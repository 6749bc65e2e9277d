#pragma once

#include <functional>
#include <string>

#include "engine/core/world.h"

namespace varlo::ui {
class Button;
class Text;
}  // namespace varlo::ui

namespace varlo::net {

/// A title, a message and one button.
class ErrorPopup final : public Component {
public:
    static constexpr const char* kTemplate = "Popups/ErrorPopup";

    Ref<ui::Text> title;
    Ref<ui::Text> message;
    Ref<ui::Button> button;
};

/// Opens the error popup under "Canvas"; null in a scene without one. Its button only calls `onPress`, so closing it is
/// up to the caller.
GameObject* showErrorPopup(World& world, const std::string& title, const std::string& message,
                           std::function<void()> onPress);
/// The same, for a failure that the player need only read: its button closes it.
GameObject* showFailurePopup(World& world, const std::string& title, const std::string& message);

}  // namespace varlo::net
