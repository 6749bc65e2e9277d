/*
 * Puts a world together with a virtual clock, input, a screen and the engine's basic services,
 * without an application around it. A test adds its components to `world` and moves time on with
 * `frames` or `wait`; log lines gather in `lines`, and the destructor checks for faults.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/analytics.h"
#include "engine/core/clock.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/device/input.h"
#include "engine/device/settings_store.h"
#include "engine/physics/physics.h"

namespace varlo::test {

/// A bare world for trying a few components on their own. An exception that escapes one of them fails the test.
struct TestWorld {
    TestWorld() {
        log.listen([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
        context.provide(log);
        context.provide(random);
        context.provide<Clock>(clock);
        context.provide(input);
        context.provide(screen);
        context.make<Resources>();
        context.make<Analytics>(clock);
        context.make<device::SettingsStore>(log);
        context.make<physics::Physics>(world);
    }
    ~TestWorld() {
        // A test that provokes a fault sets `expectsFault` first; otherwise the text of the first
        // fault appears in the failure.
        if (!expectsFault) {
            EXPECT_EQ(world.firstFault().value_or(""), "");
        }
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Time and input move on before the world, so components see the new frame's values of
            // both.
            clock.advance(std::chrono::duration_cast<Duration>(std::chrono::duration<float>{kFrameTime}));
            input.beginFrame();
            world.frame();
        }
    }
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    void wait(float duration) { frames(static_cast<int>(std::lround(duration / kFrameTime))); }

    bool expectsFault = false;
    std::vector<std::string> lines;
    Log log;
    Random random{1};
    VirtualClock clock;
    device::Input input;
    device::Screen screen;
    Library library;
    Context context;
    World world{context, library};
};

}  // namespace varlo::test
