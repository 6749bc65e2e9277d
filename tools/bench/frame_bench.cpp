/*
 * Plays one match on each course with its screen drawn, and reports what frames, scene loads and
 * the start of the game cost. A `Session` launches the game once for all courses; its `play` loads
 * the match, turns the view round, strikes once and then lets the game run, with `measureFrame`
 * timing each of those frames. `measure` reduces every course to a few numbers and keeps the worst
 * of each.
 */
#include <CLI/CLI.hpp>

#include "app/view.h"
#include "bench/bench.h"
#include "bench/bot_match.h"
#include "drive/play.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"

namespace varlo::bench {
namespace {

constexpr int kFramesOfAiming = 120;
constexpr int kFramesOfPlay = 780;
/// A frame costs the same whether or not the one before it was drawn, so a sample of them keeps the run short.
constexpr int kDrawOneIn = 8;

struct Figures {
    // Only the frames that were drawn, logic included; `logicMs` has an entry for every measured
    // frame.
    std::vector<double> frameMs;
    std::vector<double> logicMs;
    double sceneLoadMs = 0;
    int drawCalls = 0;
    int triangles = 0;
};

/// A player in a match against three bots, whose screen is drawn.
class Session {
public:
    double startMs() const { return startMs_; }

    Figures play(const std::string& course) {
        Figures figures;
        startMatchWithBots(device_, course, false);
        // Draws the front end now, outside the time that `load` measures.
        draw();
        figures.sceneLoadMs = load(scenes::match(course));

        // The view can be dragged and the ball struck only in the player's own turn, so both wait
        // for it.
        drive::waitForTurn(device_);
        lookAround(figures);
        drive::stroke(device_);
        for (int i = 0; i < kFramesOfPlay; ++i) {
            // Passing further turns lets the bots play.
            if (drive::canStrike(device_)) drive::matchOf(device_).endTurn();
            measureFrame(figures);
        }
        // Leaves for the lobby so that the next course can begin from there.
        net::GameNetworkManager::find(device_.world())->leavePhotonUnityRoom();
        device_.waitScene(scenes::kPublicLobby);
        return figures;
    }

private:
    void draw() { driver_.view().draw(device_.application()); }

    /// Launches the game twice: the figure is that of an ordinary start, up to its first picture.
    drive::Device& launch() {
        drive::Device& device = driver_.regular("Player");
        device.quit();
        startMs_ = millisecondsOf([&] { driver_.view().draw(device.start().application()); });
        return device.wait(1);
    }

    /// From the frame that builds the scene to its first picture.
    double load(const std::string& scene) {
        double building = 0;
        // Patience is turned into a number of frames, so a match that does not begin ends the run
        // with a message rather than looping forever.
        for (int left = static_cast<int>(drive::Device::kPatience / kFrameTime);
             device_.world().sceneName() != scene;) {
            if (left-- == 0) device_.fail("the match did not begin");
            // Overwritten in each pass, so what remains is the time of the one frame in which the
            // scene changed, without the countdown before it.
            building = millisecondsOf([this] { driver_.frame(); });
        }
        // One more frame is run and drawn, as the load counts as done only when the match can be
        // seen.
        return building + millisecondsOf([this] {
                   driver_.frame();
                   draw();
               });
    }

    /// Drags the view right round, since what a frame costs depends on what is in sight.
    void lookAround(Figures& figures) {
        const Vec2 screen = device_.application().screen().size();
        Vec2 finger{0, screen.y * 0.6f};
        device_.input().fingerDown(0, finger);
        for (int i = 0; i < kFramesOfAiming; ++i) {
            measureFrame(figures);
            // The 120 moves add up to the width less one, so the finger ends on the last pixel and
            // not beyond the edge: on a screen 1920 wide it stops at 1919.
            finger.x += (screen.x - 1) / kFramesOfAiming;
            device_.input().fingerMove(0, finger);
        }
        device_.input().fingerUp(0, finger);
        device_.wait(0.1f);
    }

    void measureFrame(Figures& figures) {
        const double logic = millisecondsOf([this] { driver_.frame(); });
        figures.logicMs.push_back(logic);
        // Of the 120 + 780 = 900 frames of a course, every eighth is drawn, which makes 112
        // samples for `frameMs`.
        if (figures.logicMs.size() % kDrawOneIn != 0) return;
        figures.frameMs.push_back(logic + millisecondsOf([this] { draw(); }));
        // The heaviest picture counts, not the average.
        figures.drawCalls = std::max(figures.drawCalls, driver_.view().stats().drawCalls);
        figures.triangles = std::max(figures.triangles, driver_.view().stats().triangles);
    }

    // `device_` is initialised by `launch`, which uses `driver_` and writes `startMs_`. Both must
    // be declared above it; if `startMs_` came later, its own initialiser would set the measured
    // time back to 0.
    double startMs_ = 0;
    drive::Driver driver_;
    drive::Device& device_ = launch();
};

void measure(const std::vector<std::string>& courses) {
    Session session;
    // Each figure is the highest over the courses by itself, so two of them may come from
    // different courses.
    Figures worst;
    double worstFrameMs = 0, worstLogicMs = 0;
    for (const std::string& course : courses) {
        const Figures figures = session.play(course);
        const double frameMs = percentile(figures.frameMs, 0.5);
        report("frame_ms_p50_" + course, frameMs);
        worstFrameMs = std::max(worstFrameMs, frameMs);
        // With 900 samples this is the 891st smallest, so the nine slowest frames of a course do
        // not count.
        worstLogicMs = std::max(worstLogicMs, percentile(figures.logicMs, 0.99));
        worst.sceneLoadMs = std::max(worst.sceneLoadMs, figures.sceneLoadMs);
        worst.drawCalls = std::max(worst.drawCalls, figures.drawCalls);
        worst.triangles = std::max(worst.triangles, figures.triangles);
    }
    report("frame_ms_p50", worstFrameMs);
    report("logic_ms_p99", worstLogicMs);
    report("draw_calls", worst.drawCalls);
    report("triangles", worst.triangles);
    report("scene_load_ms", worst.sceneLoadMs);
    report("start_ms", session.startMs());
    // Covers the whole process, start and all courses included, so it depends on which courses
    // were chosen.
    report("peak_rss_mb", peakResidentMegabytes());
}

}  // namespace

void addFrame(CLI::App& program) {
    const std::vector<std::string> all(match::LevelInfo::courseIDs.begin(), match::LevelInfo::courseIDs.end());
    // Starts out with every course, so `measure` needs no special case when `--course` is absent.
    // It is shared because the callback outlives this function.
    const auto courses = std::make_shared<std::vector<std::string>>(all);
    CLI::App& command = *program.add_subcommand("frame", "The cost of a frame in mid-match, on the worst course");
    command.add_option("--course", *courses, "Only these")->check(CLI::IsMember(all));
    command.callback([courses] { measure(*courses); });
}

}  // namespace varlo::bench
