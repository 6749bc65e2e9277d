/*
 * Advances a set of simulated devices together, one frame at a time, on either a virtual or a real
 * clock. The waiting functions all come down to frame(), which moves time on first, then runs each
 * device that is due, then calls the afterFrame hook. Devices, the in-process server and the view
 * are made on first request and kept by the driver.
 */
#include "drive/driver.h"

#include <fstream>
#include <thread>

#include "app/frame_pacer.h"
#include "app/view.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/inspect.h"
#include "game/scene_names.h"

namespace varlo::drive {

Driver::Driver(app::Options options, Window window) : options_(std::move(options)), window_(window) {
    if (options_.dataFolder.empty()) options_.dataFolder = scratch_.path();
    if (window == Window::Shown || !options_.server.empty()) pacer_ = std::make_unique<app::FramePacer>(systemClock_);
}

Driver::~Driver() = default;

Device& Driver::device(const std::string& name) {
    for (const auto& each : devices_)
        if (each->name() == name) return *each;
    if (name.empty() || name.find_first_of("/.") != std::string::npos)
        throw Failure(fmt::format("\"{}\" cannot name a player's folder", name));

    app::Options own = options_;
    own.dataFolder /= name;
    own.seed = options_.seed.value_or(1);
    // Folds the name into the seed letter by letter, so a device's seed depends on the base seed
    // and its name, not on the order in which devices are made. With seed 1, "Bo" gives Random{1 +
    // 66}.bits(), and that plus 111 seeds the next step.
    for (const char letter : name) own.seed = Random{*own.seed + letter}.bits();
    return *devices_.emplace_back(std::make_unique<Device>(*this, name, std::move(own)));
}

Device& Driver::player(const std::string& name) {
    watched_ = &device(name);
    return watched_->running() ? *watched_ : watched_->start();
}

Device& Driver::regular(const std::string& name) {
    Device& regular = device(name);
    for (const char* key : {"has_seen_tutorial", "first_time_in_app"}) regular.settings().setInt(key, 1);
    // The condition below also holds before the panel has appeared, so a few frames pass first.
    player(name).wait(0.1f);
    waitUntil("the login", [&] { return !regular.world().find("LoadingPanel"); });
    // What the login has to say over the calendar is left for the player to read.
    if (regular.has("CloseCalendarButton") && ui::findTapTarget(regular.context(), "CloseCalendarButton").point)
        regular.tap("CloseCalendarButton");
    return regular;
}

std::vector<Device*> Driver::runningDevices() const {
    std::vector<Device*> running;
    for (const auto& each : devices_)
        if (each->running()) running.push_back(each.get());
    return running;
}

void Driver::saveLogs() const {
    for (const auto& each : devices_) {
        std::ofstream log{each->options.dataFolder / "varlo.log"};
        for (const std::string& line : each->logLines) log << line << '\n';
    }
}

void Driver::frame() {
    pacer_ ? keepPace() : virtualClock_.advance(app::kFrameDuration);
    for (Device* each : runningDevices()) {
        // A device that its pace holds back misses this frame, while the clock and the others go
        // on.
        if (!each->frameDue()) continue;
        each->application().frame();
        if (const auto& fault = each->world().firstFault()) each->fail("an exception escaped " + *fault);
    }
    if (afterFrame) afterFrame();
}

void Driver::keepPace() {
    // Sleeps and draws only when no frame is owed. If framesDue() returns 3, this call and the
    // next two each use one up, and the last two neither draw nor sleep.
    while (framesOwed_ == 0) {
        if (window_ == Window::Shown && watched_ && watched_->running()) {
            view().pump(watched_->application());
            if (view().closed()) throw Failure("the window was closed");
            view().draw(watched_->application());
        }
        std::this_thread::sleep_for(pacer_->untilNextFrame());
        framesOwed_ = pacer_->framesDue();
    }
    --framesOwed_;
}

void Driver::wait(float seconds) {
    within(seconds, [] { return false; });
}

bool Driver::within(float patience, const std::function<bool()>& done) {
    // The condition is asked before each frame and once more after the last, so a patience of 0
    // still asks once and runs no frame.
    for (long frames = std::lround(patience / kFrameTime); frames > 0; --frames) {
        if (done()) return true;
        frame();
    }
    return done();
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& done, float patience) {
    if (!within(patience, done)) throw Failure(fmt::format("waited {} s in vain for {}", patience, what));
}

const Clock& Driver::clock() const {
    // The cast gives both branches the common base type, so the result refers to the member clock
    // itself.
    return pacer_ ? static_cast<const Clock&>(systemClock_) : virtualClock_;
}

server::LocalServer& Driver::server() {
    if (!server_) {
        if (options_.verbose) serverLog_.toConsole();
        // No device's folder can clash with ".server", since device() refuses names with a dot.
        server_.emplace(server::LocalServer::Options{options_.dataFolder / ".server", options_.seed.value_or(1)},
                        Resources{options_.assets()}, clock(), serverLog_);
    }
    return *server_;
}

app::View& Driver::view() {
    using Kind = app::View::Kind;
    if (!view_)
        view_ = std::make_unique<app::View>(window_ == Window::Shown ? Kind::Window : Kind::Offscreen, options_);
    return *view_;
}

}  // namespace varlo::drive
