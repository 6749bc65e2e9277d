#pragma once

namespace varlo::ui {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where a text's characters go.
struct TextStyle {
    float size = 40;
    /// A text that does not fit its rectangle shrinks as far as this, and then ends in an ellipsis.
    float minSize = 30;
    /// Breaks lines between words. A line feed always breaks one.
    bool wraps = false;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace varlo::ui
