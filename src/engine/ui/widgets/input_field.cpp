/*
 * Edits one line of text as code points with a caret index, and mirrors it in a label, a
 * placeholder and a caret. A keystroke enters through apply, which changes the characters,
 * refreshes the view with show and then reports a changed text. The shared System holds the focus,
 * so the field asks it each time. The caret index stays between 0 and the number of characters.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/ui/canvas.h"
#include "engine/ui/system.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/text.h"

namespace varlo::ui {
namespace {

// A callback may replace itself.
void tell(const std::function<void(const std::string&)>& callback, const std::string& text) {
    if (const auto copy = callback) copy(text);
}

}  // namespace

std::string InputField::text() const {
    return encodeUtf8(characters_);
}

// The caret goes back to 0 first because insert writes there, and it ends behind the new text.
// onValueChanged is not called.
void InputField::setText(std::string_view text) {
    characters_.clear();
    caretIndex_ = 0;
    insert(text);
    show();
}

bool InputField::focused() const {
    return context().shared<System>().focused() == this;
}

void InputField::focus() {
    context().shared<System>().focus(this);
    blinkTime_ = 0;
    show();
}

void InputField::onTap(const Pointer& pointer) {
    if (!interactable) return;
    // The first tap leaves the caret at the end, ready to go on or to rub out.
    caretIndex_ = characters_.size();
    const float tapped = label->rect().toLocal(pointer.position).x;
    // Moves the caret before a character while the tap is left of that character's middle. If the
    // text is 20 wide before it and 30 with it, a tap at 24 goes before it. focus() comes after
    // the loop, which has to see whether the field had the caret already.
    while (focused() && caretIndex_ > 0 && (widthOf(caretIndex_ - 1) + widthOf(caretIndex_)) / 2 > tapped)
        --caretIndex_;
    focus();
}

void InputField::update() {
    blinkTime_ += kFrameTime;
    // Visible for the first 0.6 of each second. Focus and keystrokes restart the time, so the
    // caret shows while typing.
    caret->opacity = std::fmod(blinkTime_, 1.0f) < 0.6f ? 1 : 0;
}

void InputField::apply(const device::Keystroke& keystroke) {
    const std::u32string before = characters_;
    if (const auto* typed = std::get_if<std::string>(&keystroke)) {
        insert(*typed);
    } else {
        press(std::get<device::Key>(keystroke));
    }
    blinkTime_ = 0;
    show();
    if (characters_ != before) tell(onValueChanged, text());
}

void InputField::insert(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) {
        const bool isControl = character < U' ' || character == 0x7F;
        // Characters beyond the limit are dropped one by one, so a long text is cut and not
        // refused.
        if (!isControl && characters_.size() < characterLimit) characters_.insert(caretIndex_++, 1, character);
    }
}

void InputField::press(device::Key key) {
    using enum device::Key;
    if (key == Backspace && caretIndex_ > 0) characters_.erase(--caretIndex_, 1);
    // At the end of the text this erases nothing.
    if (key == Delete) characters_.erase(caretIndex_, 1);
    if (key == Left && caretIndex_ > 0) --caretIndex_;
    if (key == Right && caretIndex_ < characters_.size()) ++caretIndex_;
    if (key == Home) caretIndex_ = 0;
    if (key == End) caretIndex_ = characters_.size();
    if (key == Tab) focusNext();
    if (key == Enter) tell(onSubmit, text());
    // Asks for the focus again because onSubmit may have given it to another field, which should
    // keep it.
    if ((key == Enter || key == Escape) && focused()) context().shared<System>().focus(nullptr);
}

void InputField::focusNext() {
    std::vector<InputField*> fields = object().getInParents<Canvas>()->object().allInChildren<InputField>();
    const System& system = context().shared<System>();
    std::erase_if(fields, [&](InputField* field) {
        // Keeps the fields that would themselves answer a touch at their centre, which passes over
        // covered ones. This field always stays, so the search below finds it; after the last
        // field comes the first.
        return field != this && (!field->interactable || system.controlAt(field->rect().screenCentre()) != field);
    });
    const auto next = std::ranges::find(fields, this) + 1;
    (next == fields.end() ? fields.front() : *next)->focus();
}

void InputField::endEdit() {
    show();
    tell(onEndEdit, text());
}

std::string InputField::shown(size_t length) const {
    // One bullet for each character, so the caret is measured against what the label shows.
    return encodeUtf8(password ? std::u32string(length, U'•') : characters_.substr(0, length));
}

float InputField::widthOf(size_t length) const {
    return measureText(context().shared<Fonts>(), shown(length), label->style.size).x;
}

void InputField::show() {
    constexpr float kCaretRoom = 6;
    label->setText(shown(characters_.size()));
    placeholder->object().setActive(characters_.empty());
    caret->object().setActive(focused());

    Rect& line = label->rect();
    const float room = rectOf(*line.object().parent()).width() - kCaretRoom;
    const float caretAt = focused() ? widthOf(caretIndex_) : 0;
    line.sizeDelta.x = widthOf(characters_.size()) + kCaretRoom;
    // Shifts the line left just far enough to show the caret: with a room of 94, a caret at 120
    // gives -26 and one at 50 gives 0. Without focus the text returns to its start.
    line.anchoredPosition.x = std::min(room - caretAt, 0.0f);
    caret->anchoredPosition.x = caretAt;
}

}  // namespace varlo::ui
