#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/analytics.h"
#include "engine/core/temp_folder.h"
#include "engine/device/settings_store.h"
#include "server/local_server.h"

namespace varlo::app {
class FramePacer;
class View;
}  // namespace varlo::app

namespace varlo::drive {

/// A command could not be carried out; the message says why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver;

/// One player's device. Whatever takes time lets it pass on all devices alike.
class Device {
public:
    static constexpr float kPatience = 60;

    Device(Driver& driver, std::string name, app::Options options);

    const std::string& name() const { return name_; }
    bool running() const { return application_ != nullptr; }
    /// Launches the game, on the data of earlier runs, and lets it open its first scene.
    Device& start();
    void quit() { application_.reset(); }
    Device& restart();

    /// Also while the game is not running, to prepare a run or to see what one left.
    device::SettingsStore& settings();
    /// Delays, cuts or thins its links to the server inside this process; also while the game is not running.
    server::LinkConditions& network();
    /// From now on its links come from the address of `neighbour`'s, as behind one router, with conditions of their
    /// own; only while the game is not running.
    void shareAddressOf(const Device& neighbour);
    /// Another way to the server from this device's address, for a client of a test's own.
    std::unique_ptr<wire::Transport> transportBeside() const;

    /// Touches the centre of the widget of that name or text. It gives one that is on its way a moment to appear, and
    /// fails when it is hidden or something else would take the touch. "Card/Buy" is a "Buy" inside a "Card".
    Device& tap(std::string_view nameOrText);
    /// Screen positions are pixels from the bottom left.
    Device& tapAt(const Vec2& point);
    Device& drag(const Vec2& from, const Vec2& to, float seconds);
    Device& type(const std::string& text);
    Device& press(device::Key key);
    Device& shake();

    Device& wait(float seconds);
    Device& waitScene(std::string_view scene, float patience = kPatience);
    /// Until some visible text contains `text`.
    Device& waitText(std::string_view text, float patience = kPatience);

    /// Whether some visible text contains `text`.
    bool shows(std::string_view text);
    /// Whether a widget of that name is visible.
    bool has(std::string_view name);
    /// The first text in or under the visible widget of that name.
    std::string textOf(std::string_view name);
    /// The visible widgets with their texts and rectangles, one a line.
    std::string tree();
    void shot(const std::filesystem::path& file);
    /// How many lines of the log, over all of its runs, contain `text`.
    int logged(std::string_view text) const;
    /// How many analytics events of that name it has sent.
    int reported(std::string_view event) const;

    /// These fail while the game is not running.
    app::Application& application();
    World& world() { return application().world(); }
    Context& context() { return application().context(); }
    device::Input& input() { return application().input(); }
    /// The component `T` of the object `name`, which must exist.
    template <class T>
    T& find(std::string_view name) {
        T* found = world().find<T>(name);
        if (!found) fail(fmt::format("there is no object \"{}\" of that kind", name));
        return *found;
    }

    Driver& driver() { return driver_; }
    [[noreturn]] void fail(std::string_view why);

    /// How fast its game runs against the clock: 1 as usual, 0 stands still, as on a machine that stalls, and 0.7
    /// runs seven frames of ten, as when they come slowly. What it misses is not caught up.
    float pace = 1;

    /// Read at each start.
    app::Options options;
    /// Read at each start: each link that the game opens goes through it, so that a test can stand in for a server of
    /// another version by what it lets pass.
    std::function<std::unique_ptr<wire::Link>(std::unique_ptr<wire::Link>)> throughLinks;
    std::vector<std::string> logLines;
    std::vector<AnalyticsEvent> analytics;

private:
    friend class Driver;
    /// Whether its pace gives it this frame of the driver's.
    bool frameDue();

    Driver& driver_;
    std::string name_;
    float frameCredit_ = 0;
    Log log_;
    std::unique_ptr<wire::Transport> transport_;
    /// `transport_` through `throughLinks`, for one run.
    std::unique_ptr<wire::Transport> filtered_;
    std::optional<device::SettingsStore> idleSettings_;
    std::unique_ptr<app::Application> application_;
};

/// Plays the real application through touches alone, on any number of devices. Time is virtual unless there is a
/// window to watch or a server in another process.
class Driver {
public:
    enum class Window { None, Shown };

    /// Each device gets a seed of its own from `options.seed`, and a folder under `options.dataFolder`, which is a
    /// temporary one when left empty.
    explicit Driver(app::Options options = {}, Window window = Window::None);
    ~Driver();

    /// The device of that name, not started when it is new.
    Device& device(const std::string& name);
    /// The same, started when it is not running, and shown in the window.
    Device& player(const std::string& name);
    /// The same for someone who has played before: at the home screen, with no tutorial and nothing in the way but
    /// what the login has to say.
    Device& regular(const std::string& name);
    std::vector<Device*> runningDevices() const;
    /// Writes what each device has logged to "varlo.log" in its folder, as the game itself keeps it.
    void saveLogs() const;

    /// One frame on every running device. Fails when an exception has escaped game code.
    void frame();
    void wait(float seconds);
    /// Fails, naming `what`, when `done` does not hold within `patience` seconds.
    void waitUntil(std::string_view what, const std::function<bool()>& done, float patience = Device::kPatience);
    /// The same without failing.
    bool within(float patience, const std::function<bool()>& done);

    const Clock& clock() const;
    /// The server inside this process that all devices share, in the folder ".server" beside theirs.
    server::LocalServer& server();
    /// Moves the calendar of every device and of the server. Only on the virtual clock.
    void shiftDate(std::chrono::seconds by) { virtualClock_.shiftDate(by); }
    /// Made when it is first needed.
    app::View& view();

    /// Called after every frame, for what must hold all the time.
    std::function<void()> afterFrame;

private:
    void keepPace();

    TempFolder scratch_;
    app::Options options_;
    Window window_;
    VirtualClock virtualClock_;
    SystemClock systemClock_;
    std::unique_ptr<app::FramePacer> pacer_;  ///< Only on the real clock.
    int framesOwed_ = 0;
    Log serverLog_;
    std::optional<server::LocalServer> server_;
    std::unique_ptr<app::View> view_;
    std::vector<std::unique_ptr<Device>> devices_;
    Device* watched_ = nullptr;
};

}  // namespace varlo::drive
