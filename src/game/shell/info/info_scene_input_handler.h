#pragma once

#include <string>

#include "engine/core/component.h"

namespace varlo::device {
struct DeviceInfo;
}

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::shell {

/// The info screen: the two mutes, feedback by mail, and the links.
class InfoSceneInputHandler final : public Component {
public:
    struct Switch {
        void show(bool on) const;

        Ref<ui::Image> button;
        Ref<ui::Image> icon;
        Ref<ui::Text> state;
        std::string enabledImage;
        std::string disabledImage;
    };

    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnSendFeedbackPressed();
    void OnViewPrivacyPolicyPressed();
    void OnFacebookButtonPressed();
    void OnTwitterButtonPressed();
    void onBackButtonPressed();

    Switch soundSwitch;
    Switch musicSwitch;

private:
    void start() override;
    void showSwitches();
    void open(const std::string& url);
};

/// A mail link with the subject filled in and the device described.
std::string feedbackLink(const std::string& address, const device::DeviceInfo& device);

}  // namespace varlo::shell
