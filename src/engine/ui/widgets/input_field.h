#pragma once

#include <functional>
#include <string>

#include "engine/device/input.h"
#include "engine/ui/element.h"

namespace varlo::ui {

class Text;

/// One line of text for the player to edit. A tap gives it the caret, and raises the on-screen keyboard.
class InputField final : public Control {
public:
    std::string text() const;
    /// Calls none of the callbacks.
    void setText(std::string_view text);

    bool password = false;
    /// In characters.
    size_t characterLimit = 256;
    bool interactable = true;

    std::function<void(const std::string&)> onValueChanged;
    /// Enter was pressed; `onEndEdit` follows.
    std::function<void(const std::string&)> onSubmit;
    /// It has lost the caret.
    std::function<void(const std::string&)> onEndEdit;

    /// `label` slides inside its parent, which clips it, to keep the caret in view.
    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<Rect> caret;

    bool focused() const;
    void focus();

    void onTap(const Pointer& pointer) override;

private:
    friend class System;

    void start() override { show(); }
    void update() override;
    void apply(const device::Keystroke& keystroke);
    void press(device::Key key);
    void insert(std::string_view text);
    void focusNext();
    void endEdit();
    void show();
    std::string shown(size_t length) const;
    float widthOf(size_t length) const;

    std::u32string characters_;
    size_t caretIndex_ = 0;
    float blinkTime_ = 0;
};

}  // namespace varlo::ui
