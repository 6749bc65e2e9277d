/*
 * Plays bot matches back to back on one device and reports heap and peak resident memory before
 * and after them, so that memory kept from match to match shows up as a difference. The
 * subcommand's callback runs measure, which keeps a single driver for the whole run; playMatch
 * ends in the lobby, where the next match can start.
 */
#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/view.h"
#include "bench/bench.h"
#include "bench/bot_match.h"
#include "drive/play.h"
#include "game/match/records/level_info.h"
#include "game/scene_names.h"

namespace varlo::bench {
namespace {

constexpr long kDrawOneIn = 1500;

// Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the sum
// needs both.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void playMatch(drive::Device& device, const std::string& course) {
    startMatchWithBots(device, course, false);
    device.waitScene(scenes::match(course));
    device.driver().view().draw(device.application());
    drive::playOut(device.driver());
    if (device.wait(1).has("NoThanksButton")) device.tap("NoThanksButton");
    if (device.has("NotNowButton")) device.tap("NotNowButton");
    device.tap("ContinueButton").waitScene(scenes::kPublicLobby).wait(1);
    device.driver().view().draw(device.application());
    // The driver's own record would be counted as growth.
    device.logLines.clear();
    device.analytics.clear();
}

void measure(int matches) {
    const auto& courses = match::LevelInfo::courseIDs;
    drive::Driver driver{{.size = {640, 360}}};
    drive::Device& device = driver.regular("Player");
    // Drawing one frame in 1500 keeps the view's memory in the figures at little cost in time.
    driver.afterFrame = [&] {
        if (device.world().frameCount() % kDrawOneIn == 0) driver.view().draw(device.application());
    };

    // One round of the courses fills the caches.
    for (const std::string_view course : courses) playMatch(device, std::string{course});
    report("heap_mb_before", heapMegabytes());
    report("peak_rss_mb_before", peakResidentMegabytes());
    // The index wraps, so the courses repeat in order for any number of matches.
    for (int i = 0; i < matches; ++i) playMatch(device, std::string{courses[i % courses.size()]});
    report("matches", matches);
    report("heap_mb_after", heapMegabytes());
    report("peak_rss_mb_after", peakResidentMegabytes());
}

}  // namespace

void addMemory(CLI::App& program) {
    CLI::App* command = program.add_subcommand("memory", "Whether memory stays flat over many matches in a row");
    const CLI::Option* matches = command->add_option("--matches")->default_val(50)->check(CLI::PositiveNumber);
    command->callback([matches] { measure(matches->as<int>()); });
}

}  // namespace varlo::bench
