/*
 * Grabs the screen once and uses that picture twice, as a PNG file and on an image widget.
 */
#include "game/shell/debug/take_screenshot.h"

#include "engine/core/log.h"
#include "engine/device/platform.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/widgets/image.h"

namespace varlo::shell {

void TakeScreenshot::takeScreenshot() {
    log().info("Should Take Screenshot");
    render::Bitmap screen = context().shared<render::ScreenCapture>().grab();
    // Must come before the move below, which hands the bitmap over to the texture.
    screen.savePng(service<device::DeviceInfo>().dataFolder / "TestScreenshot.png");
    testImage->setTexture(std::make_shared<render::Texture>(std::move(screen)));
}

}  // namespace varlo::shell
