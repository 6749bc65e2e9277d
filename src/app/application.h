#pragma once

#include "app/options.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/settings_store.h"
#include "services/wire/transport.h"

namespace varlo::app {

/// One device: its stores, its services and its world. It neither draws nor waits, so several can run in one process.
class Application {
public:
    static constexpr const char* kSettingsFile = "settings.db";

    /// What the device is handed; all of it must outlive the application.
    struct Surroundings {
        const Clock& clock;
        Log& log;
        wire::Transport& server;
    };

    /// Throws, saying why in one line, when the data folder or the assets cannot be used.
    Application(const Options& options, const Surroundings& surroundings);
    /// Tells the game that it is quitting.
    ~Application();

    /// The first one opens the first scene.
    void frame();
    void setPaused(bool paused);

    Context& context() { return context_; }
    World& world() { return world_; }
    device::Input& input() { return context_.get<device::Input>(); }
    device::Screen& screen() { return context_.get<device::Screen>(); }

private:
    void makeDevice(const Options& options, const Surroundings& surroundings);

    Log unheard_;
    /// Holds the device id alone.
    std::unique_ptr<device::SettingsStore> identity_;
    // The world ends first: its objects use the rest while they are destroyed.
    Context context_;
    Library library_;
    World world_{context_, library_};
    bool paused_ = false;
};

}  // namespace varlo::app
