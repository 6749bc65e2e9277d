/*
 * Opens the error popup on the scene's canvas and fills in its texts and button.
 * `showFailurePopup` builds on `showErrorPopup` and adds the closing that the latter leaves to its
 * caller.
 */
#include "game/net/popups/error_popup.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

namespace varlo::net {

GameObject* showErrorPopup(World& world, const std::string& title, const std::string& message,
                           std::function<void()> onPress) {
    GameObject* canvas = world.find("Canvas");
    if (!canvas) return nullptr;
    auto& popup = world.instantiate(ErrorPopup::kTemplate, canvas).require<ErrorPopup>();
    popup.title->setText(title);
    popup.message->setText(message);
    popup.button->onClick = std::move(onPress);
    return &popup.object();
}

GameObject* showFailurePopup(World& world, const std::string& title, const std::string& message) {
    GameObject* popup = showErrorPopup(world, title, message, nullptr);
    if (!popup) return nullptr;
    // Set after opening, since the handler needs the popup itself. Something else may have
    // destroyed it before the press, hence the check.
    popup->require<ErrorPopup>().button->onClick = [closed = Ref<GameObject>{*popup}] {
        if (closed) destroy(*closed);
    };
    return popup;
}

}  // namespace varlo::net
