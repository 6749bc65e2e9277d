/*
 * Turns a shake of the device into an issue in a Jira tracker. SnapBug keeps a picture of the
 * screen and opens the report panel; SendBtnPressed checks the form, stores a changed login and
 * posts the issue. The answer names the new issue, and a second request attaches the picture to
 * it. processingBug holds from the shake until the panel is hidden, which keeps a second shake
 * from replacing the picture of an open report. Messages have a panel of their own, so a refused
 * issue leaves the report open for another try.
 */
#include "game/shell/bug_report/bug_snap.h"

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/device/http.h"
#include "engine/device/platform.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"
#include "game/shell/bug_report/bug_snap_data.h"
#include "game/shell/bug_report/issue_definition.h"
#include "game/shell/bug_report/shake_detector.h"

namespace varlo::shell {
namespace {

constexpr int HTTPStatusCodeOK = 200;
constexpr int HTTPStatusCodeCreated = 201;
constexpr int HTTPStatusCodeUnauthorized = 401;
constexpr const char* kIssuePath = "/rest/api/2/issue";
constexpr const char* kSendLabel = "Send";
constexpr const char* kSendingLabel = "Sending...";

struct Instance {
    Ref<BugSnap> widget;
};

/// Empty when the answer names none. Escaping leaves dots alone, and a key of nothing else would climb the path.
std::string issueKeyIn(const std::string& answer) {
    const std::string key = tryRead(answer, [](const Record& issue) { return issue["key"].text(); }).value_or("");
    // An unreadable answer, an empty key and a key such as ".." all come out empty, while "AB-12"
    // passes unchanged.
    return key.find_first_not_of('.') == std::string::npos ? "" : key;
}

}  // namespace

BugSnap* BugSnap::Gin(Context& context) {
    return context.shared<Instance>().widget.get();
}

void BugSnap::awake() {
    // The first widget to wake claims the shared slot; a later one finds it taken and removes its
    // whole object.
    if (Gin(context())) return destroy(object().setActive(false));
    context().shared<Instance>().widget = *this;
}

void BugSnap::start() {
    log().info("{}", service<device::DeviceInfo>().installer);
    object().add<ShakeDetector>(guarded(*this, &BugSnap::SnapBug));
    bsData_ = object().add<BugSnapData>();
    const BugSnapUserData login = bsData_->retrieveData();
    bugUsernameIF->setText(login.username);
    bugPasswordIF->setText(login.password);
    HideBugSnap();
}

void BugSnap::SnapBug() {
    if (processingBug) return;
    if (projectKey.empty()) return ShowMessage("BugSnap Error: Project key not set in editor.");
    // Set only after the key check: HideBugSnap is what clears it, and without a project key no
    // report panel opens that could be closed.
    processingBug = true;
    render::Bitmap screen = context().shared<render::ScreenCapture>().grab();
    // The PNG for the upload must be made before the bitmap is moved away into the panel's
    // texture.
    pngScreenShot_ = screen.png();
    ShowBugSnap(std::move(screen));
}

void BugSnap::ShowBugSnap(render::Bitmap screen) {
    screenShotImage->setTexture(
        std::make_shared<render::Texture>(std::move(screen), render::Sampling{.mipmaps = true}));
    SetAndScaleToCanvas(*bugSnapPanel);
}

// Moves the panel under a canvas found among the parents, or under this object when there is none,
// and stretches it over that parent. The parent has to be set first, because fillParent works
// against it.
void BugSnap::SetAndScaleToCanvas(GameObject& panel) {
    ui::Canvas* canvas = object().getInParents<ui::Canvas>();
    ui::rectOf(panel.setParent(canvas ? &canvas->object() : &object()).setActive(true)).fillParent();
}

// Undoes SetAndScaleToCanvas: the panel leaves the canvas and belongs to this object again while
// it is out of sight.
void BugSnap::hide(GameObject& panel) {
    panel.setActive(false).setParent(&object());
}

void BugSnap::HideBugSnap() {
    hide(*bugSnapPanel);
    // Lets the next shake open a new report.
    processingBug = false;
}

void BugSnap::ShowMessage(std::string message) {
    bugSnapMessageText->setText(std::move(message));
    SetAndScaleToCanvas(*bugSnapMessagePanel);
}

// Drops the description but leaves the login fields filled for the next report.
void BugSnap::CloseBtnPressed() {
    bugDescriptionIF->setText("");
    HideBugSnap();
}

void BugSnap::SendBtnPressed() {
    if (bugDescriptionIF->text().empty()) return ShowMessage("Description is a required field.");
    const BugSnapUserData typed{bugUsernameIF->text(), bugPasswordIF->text()};
    // Writes to the credential store only when the login differs from the one kept there.
    if (typed != bsData_->retrieveData()) bsData_->saveGameState(typed);
    // Basic authentication merely encodes the password, so the address is checked before a request
    // is built.
    if (!device::isConfidentialUrl(baseURL + kIssuePath))
        return ShowMessage("The tracker's address must be an HTTPS one, or your login would travel in the clear.");
    SendBugCR();
}

// Takes the login from the input fields at the moment of the call, not from the store.
device::HttpRequest BugSnap::requestTo(const std::string& path) const {
    const std::string credentials = device::encodeBase64(bugUsernameIF->text() + ":" + bugPasswordIF->text());
    return {.url = baseURL + path, .headers = {{"Authorization", "Basic " + credentials}}};
}

void BugSnap::SendBugCR() {
    const auto& device = service<device::DeviceInfo>();
    const std::string text = bugDescriptionIF->text();
    device::HttpRequest request = requestTo(kIssuePath);
    request.headers.emplace_back("Content-Type", "application/json");
    // The typed text is the summary and also opens the description, where a blank line and the
    // system information follow it.
    request.body =
        IssueDefinition{projectKey, GetBugComponentType(device), text, text + "\n\n" + GetSystemInfo(device)}.toJson();
    log().info("Project Key Before Sending:{}", projectKey);
    log().info("{}", request.body);
    showSending(true);
    // Another report may have been begun by the time the answer comes.
    service<device::Http>().post(std::move(request),
                                 guarded(*this, [this, picture = pngScreenShot_](const device::HttpResponse& response) {
                                     showSending(false);
                                     onIssueAnswered(response, picture);
                                 }));
}

/// A second press would send the same issue twice.
void BugSnap::showSending(bool sending) {
    sendButton->interactable = !sending;
    sendButtonText->setText(sending ? kSendingLabel : kSendLabel);
}

void BugSnap::onIssueAnswered(const device::HttpResponse& response, const std::string& screenShot) {
    // A wrong login gets a message of its own, since the tester can correct it in the open panel
    // and press Send again.
    if (response.status == HTTPStatusCodeUnauthorized)
        return ShowMessage(fmt::format("Error {}: Username/password Not Authorized", response.status));
    if (response.status != HTTPStatusCodeCreated) {
        log().error("New issue not created: {} Request Code:{}", response.error, response.status);
        return ShowMessage(fmt::format("Error {}: {}", response.status, response.error));
    }
    HideBugSnap();
    const std::string key = issueKeyIn(response.body);
    // By now the issue exists, so only the picture is given up.
    if (key.empty()) return ShowMessage("The tracker did not name the new issue, so the screenshot was not added.");
    AddBugScreenShot(screenShot, key, "ScreenShot.png");
}

void BugSnap::AddBugScreenShot(const std::string& png, const std::string& issueKey, const std::string& fileName) {
    // For the key AB-12 the path is /rest/api/2/issue/AB-12/attachments.
    device::HttpRequest request =
        requestTo(fmt::format("{}/{}/attachments", kIssuePath, device::escapeUrlText(issueKey)));
    // Jira's cross-site request check turns away an attachment upload that lacks this header.
    request.headers.emplace_back("X-Atlassian-Token", "no-check");
    // Jira expects the upload in a form field named "file".
    request.file = {"file", fileName, "image/png", png};
    service<device::Http>().post(
        std::move(request), guarded(*this, [this](const device::HttpResponse& response) {
            // An added attachment is answered with 200, unlike a new issue with its 201.
            if (response.status != HTTPStatusCodeOK)
                ShowMessage(fmt::format("New Jira screenshot not added.  Error: {}", response.status));
        }));
}

}  // namespace varlo::shell
