#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace varlo::device {
struct HttpRequest;
struct HttpResponse;
}  // namespace varlo::device

namespace varlo::render {
struct Bitmap;
}

namespace varlo::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace varlo::ui

namespace varlo::shell {

class BugSnapData;

/// Lets a tester shake the device and send the developers' tracker an issue with a picture of the screen.
class BugSnap final : public Component {
public:
    /// The device's one widget, or null. A second destroys itself.
    static BugSnap* Gin(Context& context);

    /// Ignored while a report is open.
    void SnapBug();
    void SendBtnPressed();
    void CloseBtnPressed();
    void MessageOkayBtnPressed() { HideMessage(); }
    void ShowMessage(std::string message);
    void HideMessage() { hide(*bugSnapMessagePanel); }

    /// Reporting is off while this is empty.
    std::string projectKey;
    /// Scheme and host.
    std::string baseURL;
    Ref<GameObject> bugSnapPanel;
    Ref<ui::Image> screenShotImage;
    Ref<ui::InputField> bugDescriptionIF;
    Ref<ui::InputField> bugUsernameIF;
    Ref<ui::InputField> bugPasswordIF;
    /// Reads "Sending..." and takes no press while a report is on its way.
    Ref<ui::Button> sendButton;
    Ref<ui::Text> sendButtonText;
    Ref<GameObject> bugSnapMessagePanel;
    Ref<ui::Text> bugSnapMessageText;
    bool processingBug = false;

private:
    void awake() override;
    void start() override;
    void ShowBugSnap(render::Bitmap screen);
    void HideBugSnap();
    void SetAndScaleToCanvas(GameObject& panel);
    void hide(GameObject& panel);

    device::HttpRequest requestTo(const std::string& path) const;
    void SendBugCR();
    void showSending(bool sending);
    void onIssueAnswered(const device::HttpResponse& response, const std::string& screenShot);
    void AddBugScreenShot(const std::string& png, const std::string& issueKey, const std::string& fileName);

    Ref<BugSnapData> bsData_;
    std::string pngScreenShot_;
};

}  // namespace varlo::shell
