/*
 * Builds the bug report form and the message box that goes with it, and wires both to a BugSnap
 * component. The helpers store the controls BugSnap needs in its fields while they lay them out,
 * so the component has to exist before either panel is built. Both panels start hidden.
 */
#include "content/shell/shell_screens.h"
#include "engine/ui/builder.h"
#include "game/configuration.h"
#include "game/shell/bug_report/bug_snap.h"

namespace varlo::content {
namespace {

using shell::BugSnap;

ui::Builder addField(const ui::Builder& form, std::string name, std::string caption, std::string hint) {
    // The line's name is made from `name` before the last statement moves it away; swapping the
    // two would name the line after an emptied string.
    const auto line = form.group(name + "Line").height(146);
    line.caption("Caption", std::move(caption)).left(8).top();
    return line.field(std::move(name), std::move(hint)).fillWidth().bottom();
}

ui::Builder addReportPanel(const ui::Builder& widget, BugSnap& snap) {
    const auto panel = widget.popup("BugSnapPanel");
    const auto card = panel.card("Background", {1700, 860}).popIn();
    card.heading("Title", "Report a bug").top(40);
    snap.screenShotImage =
        card.shape("Frame", {800, 500}, ui::kInk, 20).left(56).y(8).image("ScreenShot", "", {}).fill(12);

    const auto form = card.column("Form", 24).size(740, 500).right(56).y(8);
    snap.bugDescriptionIF = addField(form, "BugDescription", "What went wrong?", "Describe it in a line");
    snap.bugUsernameIF = addField(form, "BugUsername", "Tracker user name", "User name");
    snap.bugPasswordIF = addField(form, "BugPassword", "Tracker password", "Password");
    // Set after the assignment, because the flag belongs to the field that bugPasswordIF now
    // points to.
    snap.bugPasswordIF->password = true;

    card.button("CloseBugButton", "Close", ui::Tone::Plain).bottom(44).x(-200).onClick(snap, &BugSnap::CloseBtnPressed);
    const auto send = card.button("SendBugButton", "Send", ui::Tone::Primary)
                          .bottom(44)
                          .x(200)
                          .onClick(snap, &BugSnap::SendBtnPressed);
    snap.sendButton = send;
    // Looks up the button's label by its child name, so BugSnap can reach the text apart from the
    // button.
    snap.sendButtonText = send["Text"];
    return panel;
}

ui::Builder addMessagePanel(const ui::Builder& widget, BugSnap& snap) {
    const auto panel = widget.popup("BugSnapMessagePanel");
    const auto card = panel.card("Background", {1000, 480}).popIn();
    snap.bugSnapMessageText = card.body("Message").height(240).top(48);
    card.button("MessageOkayButton", "OK", ui::Tone::Primary).bottom(44).onClick(snap, &BugSnap::MessageOkayBtnPressed);
    return panel;
}

}  // namespace

void buildBugSnap(GameObject& object) {
    const ui::Builder widget{object};
    auto& snap = widget.add<BugSnap>();
    // The tracker's key and address come from the Configuration service, not from this layout.
    snap.projectKey = snap.service<Configuration>().trackerProjectKey;
    snap.baseURL = snap.service<Configuration>().trackerAddress;
    snap.bugSnapPanel = addReportPanel(widget, snap).hidden();
    snap.bugSnapMessagePanel = addMessagePanel(widget, snap).hidden();
}

}  // namespace varlo::content
