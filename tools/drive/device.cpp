/*
 * Drives one simulated device: it starts and stops the application, feeds it touches and keys, and
 * reads back what is on screen, in the log and in the analytics. Time passes only through the
 * driver, so an input method sends its event and then runs frames for the game to react. Anything
 * that goes wrong throws a Failure through fail, with the device's name and scene. The transport,
 * log and settings folder belong to the device rather than to the application, and so outlast a
 * restart.
 */
#include "app/view.h"
#include "drive/driver.h"
#include "engine/core/text.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/inspect.h"
#include "services/wire/tls_transport.h"

namespace varlo::drive {
namespace {

constexpr int kFinger = 0;
constexpr float kTapPatience = 3;

// Passes each link that the application opens through the filter, which may wrap or replace it.
class FilteredTransport final : public wire::Transport {
public:
    FilteredTransport(wire::Transport& way, decltype(Device::throughLinks) filter)
        : way_(way), filter_(std::move(filter)) {}

    std::unique_ptr<wire::Link> open(wire::Channel channel) override { return filter_(way_.open(channel)); }

private:
    wire::Transport& way_;
    decltype(Device::throughLinks) filter_;
};

}  // namespace

Device::Device(Driver& driver, std::string name, app::Options initial)
    : options(std::move(initial)), driver_(driver), name_(std::move(name)) {
    // Without a server address the device talks to the driver's own server in memory; with one it
    // connects over TLS.
    if (options.server.empty()) {
        transport_ = std::make_unique<server::MemoryTransport>(driver_.server());
    } else {
        transport_ = std::make_unique<wire::TlsTransport>(wire::ServerAddress::parse(options.server));
    }
    // The listener holds a pointer to this device, so the device must not be moved.
    log_.listen([this](Log::Level, std::string_view line) {
        logLines.emplace_back(line);
        if (options.verbose) fmt::print(stderr, "{}: {}\n", name_, line);
    });
}

// Log lines and analytics from earlier runs are kept, so counts taken after a restart include them
// unless the caller clears the lists.
Device& Device::start() {
    if (running()) fail("the game is already running");
    // Closes the store that settings() opened while the game was off, before the application takes
    // over the same profile. References to that store end here.
    idleSettings_.reset();
    // The filter is read at each start, so setting throughLinks on a running game has no effect
    // until the next one.
    filtered_ = throughLinks ? std::make_unique<FilteredTransport>(*transport_, throughLinks) : nullptr;
    wire::Transport& way = filtered_ ? *filtered_ : *transport_;
    application_ =
        std::make_unique<app::Application>(options, app::Application::Surroundings{driver_.clock(), log_, way});
    context().get<Analytics>().listener = [this](const AnalyticsEvent& event) { analytics.push_back(event); };
    context().shared<render::ScreenCapture>().source = [this] { return driver_.view().capture(application()); };
    driver_.frame();
    return *this;
}

// Lets a slow device skip frames evenly by saving up fractions. At a pace of 0.75 the credit goes
// 0.75, 1.5, 1.25, 1.0, so three calls in four are due. A pace above 1 counts as 1, so a device
// gets at most one frame per call.
bool Device::frameDue() {
    frameCredit_ += std::min(pace, 1.0f);
    if (frameCredit_ < 1) return false;
    frameCredit_ -= 1;
    return true;
}

Device& Device::restart() {
    quit();
    return start();
}

app::Application& Device::application() {
    if (!running()) fail("the game is not running");
    return *application_;
}

// Works whether the game is on or off. While it is off, the store is opened from the profile
// folder on first use and kept until the next start.
device::SettingsStore& Device::settings() {
    if (running()) return context().get<device::SettingsStore>();
    std::filesystem::create_directories(options.profileFolder());
    if (!idleSettings_) idleSettings_.emplace(log_, options.profileFolder() / app::Application::kSettingsFile);
    return *idleSettings_;
}

server::LinkConditions& Device::network() {
    auto* transport = dynamic_cast<server::MemoryTransport*>(transport_.get());
    if (!transport) fail("the server is in another process");
    return transport->conditions();
}

void Device::shareAddressOf(const Device& neighbour) {
    // The running application holds a reference to the transport that is replaced below.
    if (running()) fail("the game is running");
    const auto* theirs = dynamic_cast<const server::MemoryTransport*>(neighbour.transport_.get());
    if (!theirs || !dynamic_cast<server::MemoryTransport*>(transport_.get())) fail("the server is in another process");
    transport_ = server::MemoryTransport::beside(*theirs);
}

std::unique_ptr<wire::Transport> Device::transportBeside() const {
    const auto* mine = dynamic_cast<const server::MemoryTransport*>(transport_.get());
    // Throws by itself because fail is not const.
    if (!mine) throw Failure(fmt::format("{}: the server is in another process", name_));
    return server::MemoryTransport::beside(*mine);
}

void Device::fail(std::string_view why) {
    throw Failure(fmt::format("{} ({}): {}", name_, running() ? world().sceneName() : "off", why));
}

// Looks again and again until two looks in a row find the target less than one unit apart, so the
// first look can never succeed. If the widget is still moving when the patience runs out, its last
// position is tapped anyway; the tap fails only when there is no point to tap.
Device& Device::tap(std::string_view nameOrText) {
    ui::TapTarget target;
    // Like a person, it waits for the widget to stand still.
    const bool reachable = driver_.within(kTapPatience, [&] {
        const std::optional<Vec2> before = target.point;
        target = ui::findTapTarget(context(), nameOrText);
        return before && target.point && glm::distance(*before, *target.point) < 1;
    });
    if (!reachable && !target.point) fail(fmt::format("cannot tap \"{}\": {}", nameOrText, target.problem));
    return tapAt(*target.point);
}

Device& Device::tapAt(const Vec2& point) {
    // With equal ends no move is sent. The finger stays down for three frames, one after the press
    // and two from the duration, so the game sees press and release in different frames.
    return drag(point, point, 2 * kFrameTime);
}

Device& Device::drag(const Vec2& from, const Vec2& to, float seconds) {
    input().fingerDown(kFinger, from);
    driver_.frame();
    // At least one frame, so that even a drag of no duration moves the finger to its end before
    // the release.
    const long frames = std::max(std::lround(seconds / kFrameTime), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        // With four frames the finger is at 1/4, 2/4, 3/4 and then exactly at the end point.
        if (from != to) input().fingerMove(kFinger, lerp(from, to, static_cast<float>(frame) / frames));
        driver_.frame();
    }
    input().fingerUp(kFinger, to);
    return wait(2 * kFrameTime);
}

Device& Device::type(const std::string& text) {
    input().type(text);
    return wait(2 * kFrameTime);
}

Device& Device::press(device::Key key) {
    input().type(key);
    return wait(2 * kFrameTime);
}

Device& Device::shake() {
    input().shake();
    return wait(0.25f);
}

Device& Device::wait(float seconds) {
    driver_.wait(seconds);
    return *this;
}

Device& Device::waitScene(std::string_view scene, float patience) {
    if (!driver_.within(patience, [&] { return world().sceneName() == scene; }))
        fail(fmt::format("the scene \"{}\" did not load within {} s", scene, patience));
    return *this;
}

Device& Device::waitText(std::string_view text, float patience) {
    if (!driver_.within(patience, [&] { return shows(text); }))
        fail(fmt::format("the text \"{}\" did not show within {} s", text, patience));
    return *this;
}

// Matches any part of a widget's text, while has() wants the whole name.
bool Device::shows(std::string_view text) {
    return std::ranges::any_of(ui::visibleWidgets(context()),
                               [&](const ui::Widget& widget) { return widget.text.find(text) != std::string::npos; });
}

bool Device::has(std::string_view name) {
    return std::ranges::count(ui::visibleWidgets(context()), name, &ui::Widget::name) > 0;
}

// Gives the first non-empty text found within the first visible widget of that name, so naming a
// button yields the label inside it. The result is empty when there is no text, but a widget that
// is not visible is a failure.
std::string Device::textOf(std::string_view name) {
    const std::vector<ui::Widget> widgets = ui::visibleWidgets(context());
    const auto named = std::ranges::find(widgets, name, &ui::Widget::name);
    if (named == widgets.end()) fail(fmt::format("no widget \"{}\" is visible", name));
    for (const ui::Widget& widget : widgets)
        if (!widget.text.empty() && widget.object->isWithin(*named->object)) return widget.text;
    return {};
}

std::string Device::tree() {
    std::string lines;
    for (const ui::Widget& widget : ui::visibleWidgets(context())) {
        lines += std::string(2 * static_cast<size_t>(widget.depth), ' ') + widget.name;
        // Line breaks are escaped to keep one line per widget. A control at depth 1 might read as:
        // two spaces, Play "Go\nnow" [10,20 100x40] control.
        if (!widget.text.empty()) lines += fmt::format(" \"{}\"", replaceAll(widget.text, "\n", "\\n"));
        const Vec2 size = widget.box.max - widget.box.min;
        lines += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}\n", widget.box.min.x, widget.box.min.y, size.x, size.y,
                             widget.control ? " control" : "", widget.truncated ? " truncated" : "");
    }
    return lines;
}

void Device::shot(const std::filesystem::path& file) {
    // A bare file name has no parent path, and there is then no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    driver_.view().capture(application()).savePng(file);
}

// Counts lines, so a line that holds the text twice counts once.
int Device::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int Device::reported(std::string_view event) const {
    return static_cast<int>(std::ranges::count(analytics, event, &AnalyticsEvent::name));
}

}  // namespace varlo::drive
