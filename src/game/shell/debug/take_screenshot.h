#pragma once

#include "engine/core/component.h"

namespace varlo::ui {
class Image;
}

namespace varlo::shell {

/// For trying out screen capture: bind it to a button.
class TakeScreenshot final : public Component {
public:
    /// Saves the screen in the data folder, and shows it in `testImage`.
    void takeScreenshot();

    Ref<ui::Image> testImage;
};

/// Marks an object whose texture is meant for export; it has no behaviour.
class TextureToPNG final : public Component {};

}  // namespace varlo::shell
