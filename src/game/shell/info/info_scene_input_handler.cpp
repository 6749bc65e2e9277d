/*
 * Runs the info screen against objects that live outside it. The sound player keeps the mutes, and
 * the switches are redrawn from it after each press, so the screen holds no state of its own to
 * fall out of step. The link buttons share one path, which clicks and hands an address to the
 * device, and going back is left to the stack of visited scenes.
 */
#include "game/shell/info/info_scene_input_handler.h"

#include <fmt/core.h>

#include "engine/device/http.h"
#include "engine/device/platform.h"
#include "engine/ui/look.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/configuration.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::shell {

std::string feedbackLink(const std::string& address, const device::DeviceInfo& device) {
    // Begins with four line breaks, which leave room to write above the description of the device.
    // The body must be escaped as a whole before it enters the link, while the subject is already
    // written in escaped form.
    const std::string body =
        fmt::format("\n\n\n\n{} {}\n{} {}\nProcessor:{}\nSystem Memory Size:{}\nGraphics Memory Size:{}", device.name,
                    device.model, device.operatingSystemFamily, device.operatingSystem, device.processor,
                    device.memoryMegabytes, device.graphicsMemoryMegabytes);
    return fmt::format("mailto:{}?subject=Varlo%20Feedback&body={}", address, device::escapeUrlText(body));
}

void InfoSceneInputHandler::Switch::show(bool on) const {
    button->color = on ? ui::kLawn : ui::kSoftInk;
    icon->setPicture(on ? enabledImage : disabledImage);
    state->setText(on ? "On" : "Off");
}

void InfoSceneInputHandler::start() {
    // Drops the listener that an earlier scene may have left on the player, so friend updates no
    // longer reach it.
    if (auto* player = account::PlayerHandler::find(world())) player->friendsUpdateListener = nullptr;
    showSwitches();
}

void InfoSceneInputHandler::showSwitches() {
    const SoundsController* sounds = SoundsController::find(world());
    if (!sounds) return;
    // The controller's flags mean muted and the switches mean on, hence the negation: `isMuted`
    // false shows "On".
    soundSwitch.show(!sounds->isMuted);
    musicSwitch.show(!sounds->musicIsMuted);
}

void InfoSceneInputHandler::OnSoundButtonPressed() {
    // The click is asked for before the toggle, so it passes the mute check when sound is being
    // turned off and is held back when it is being turned on.
    playClick(world());
    if (auto* sounds = SoundsController::find(world())) sounds->toggleSoundEnabled();
    showSwitches();
}

void InfoSceneInputHandler::OnMusicButtonPressed() {
    playClick(world());
    if (auto* sounds = SoundsController::find(world())) sounds->toggleMusicEnabled();
    showSwitches();
}

void InfoSceneInputHandler::OnSendFeedbackPressed() {
    open(feedbackLink(service<Configuration>().feedbackAddress, service<device::DeviceInfo>()));
}

void InfoSceneInputHandler::OnViewPrivacyPolicyPressed() {
    open(service<Configuration>().privacyPage);
}

void InfoSceneInputHandler::OnFacebookButtonPressed() {
    open(service<Configuration>().firstSocialPage);
}

void InfoSceneInputHandler::OnTwitterButtonPressed() {
    open(service<Configuration>().secondSocialPage);
}

void InfoSceneInputHandler::open(const std::string& url) {
    playClick(world());
    service<device::Links>().open(url);
}

void InfoSceneInputHandler::onBackButtonPressed() {
    playClick(world());
    goBack(world());
}

}  // namespace varlo::shell
