#pragma once

#include <string>

#include "engine/ui/element.h"

namespace varlo::shell {

/// Keeps its own rectangle a margin around a text, as a speech bubble is.
class TextBackgroundContentSizeFitter final : public ui::Element {
public:
    /// Also gives the text's rectangle the size that the new text needs.
    void setNewText(std::string text);
    void recalculate();

    Ref<GameObject> textObject;
    float padding = 10;
    /// A text that wraps does so at this width.
    float maxTextWidth = 420;

private:
    void start() override { recalculate(); }
};

}  // namespace varlo::shell
