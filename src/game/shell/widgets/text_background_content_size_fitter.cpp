#include "game/shell/widgets/text_background_content_size_fitter.h"

#include "engine/ui/widgets/text.h"

namespace varlo::shell {

void TextBackgroundContentSizeFitter::setNewText(std::string text) {
    auto& label = textObject->require<ui::Text>();
    label.setText(std::move(text));
    const Vec2 size = label.preferredSize(label.style.wraps ? maxTextWidth : 0);
    // A text that stretched with the background would grow again along with it.
    label.rect().anchorMin = label.rect().anchorMax = Vec2{0.5f};
    label.rect().setSize(size);
    recalculate();
}

void TextBackgroundContentSizeFitter::recalculate() {
    rect().setSize(ui::rectOf(*textObject).size() + 2 * padding);
}

}  // namespace varlo::shell
