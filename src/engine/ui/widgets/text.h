#pragma once

#include <memory>
#include <string>

#include "engine/ui/element.h"
#include "engine/ui/text/text_style.h"

namespace varlo::ui {

struct TextLayout;

/// UTF-8 text, colour emoji included, that never leaves its rectangle.
class Text final : public Element {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    TextStyle style;
    Color color = kWhite;
    /// Clear for none.
    Color outline = kClear;

    /// The room that it needs at its full size, wrapped at `maxWidth` when that is above 0.
    Vec2 preferredSize(float maxWidth = 0) const;
    /// Gives its rectangle that size.
    void fitRect(float maxWidth = 0) { rect().setSize(preferredSize(maxWidth)); }
    bool truncated() const;

    void paint(Painter& painter) override;

private:
    const TextLayout& layoutIn(const Vec2& room) const;

    std::string text_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace varlo::ui
