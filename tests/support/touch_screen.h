#pragma once

#include "engine/ui/builder.h"
#include "support/test_world.h"

namespace varlo::test {

/// A bare world with a canvas, on a screen whose pixels are the canvas's units.
struct TouchScreen : TestWorld {
    static constexpr Vec2 kCentre{960, 540};

    TouchScreen() { screen = {1920, 1080}; }

    /// The finger rests at `to` for `restingFrames` before it lifts.
    void drag(const Vec2& from, const Vec2& to, int movingFrames, int restingFrames = 0) {
        input.fingerDown(0, from);
        frames();
        for (int frame = 1; frame <= movingFrames; ++frame) {
            input.fingerMove(0, lerp(from, to, static_cast<float>(frame) / movingFrames));
            frames();
        }
        frames(restingFrames);
        input.fingerUp(0, to);
        frames();
    }
    void tap(const Vec2& point) { drag(point, point, 0); }

    ui::Builder canvas = ui::Builder::canvas(world);
};

}  // namespace varlo::test
