/*
 * Lets bots play whole matches on each course and reports how many strokes the winners need, along
 * with counts of unfinished matches, returned balls and stopped shots. `measure` goes round the
 * courses with a single `Onlooker`, who enters a room, gives up each of its own turns and counts
 * the bots' swings frame by frame. Each match adds to the `Tally` of its course, and the tallies
 * are summed up at the end.
 */
#include <array>

#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "game/bots/ai_controller.h"
#include "game/match/control/shot_watch.h"
#include "game/match/game_controller.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"

namespace varlo::bench {
namespace {

constexpr int kLeastMatches = 10;
// Real time spent in matches, unlike the limit below.
constexpr double kTimeToFillMs = 40'000;
/// In seconds of game time.
constexpr float kLongestMatch = 1800;

struct Settings {
    // 0 means that no number was asked for, and time decides.
    int matches = 0;
    std::vector<std::string> courses;
    bool verbose = false;
};

struct Tally {
    // One entry for each finished match only, so `matches` less its size is the number that ran
    // out of time.
    std::vector<double> winnerStrokes;
    int matches = 0;
    int escaped = 0;
    int cappedShots = 0;
};

/// A player who sits in public rooms and passes every turn, so that the bots play each other.
class Onlooker {
public:
    explicit Onlooker(bool verbose) : verbose_(verbose) {}

    void watchMatch(const std::string& course, bool oneOnOne, Tally& tally) {
        enterMatch(course, oneOnOne);
        auto& game = device_.find<match::GameController>(match::GameController::kObjectName);
        // Seats are used again in the next match, so counts and swing states must start afresh.
        strokes_ = {};
        swinging_ = {};
        // Runs once a frame until the match is over or the time is up; a match cut short still
        // counts in `matches`, but gives no strokes.
        const bool finished = driver_.within(kLongestMatch, [&] {
            if (game.hasControl && game.gameInPlay) game.endTurn();
            countStrokes();
            return !game.gameInPlay;
        });
        ++tally.matches;
        if (finished) tally.winnerStrokes.push_back(strokes_.at(winner()));
        tally.escaped += game.shotWatch().ballsReturned();
        tally.cappedShots += game.shotWatch().shotsStopped();
        // Back to the lobby, where the next match can start from a front-end screen.
        network().leavePhotonUnityRoom();
        device_.waitScene(scenes::kPublicLobby);
        // The device lives through all the matches, so its log would otherwise keep growing.
        device_.logLines.clear();
    }

private:
    net::GameNetworkManager& network() { return *Ref{net::GameNetworkManager::find(device_.world())}; }

    void enterMatch(const std::string& course, bool oneOnOne) {
        startMatchWithBots(device_, course, oneOnOne);
        device_.waitScene(scenes::match(course)).wait(kFrameTime);
        // Kept once the match scene is there, for `countStrokes` and `winner`, which read it
        // afterwards.
        network_ = network();
    }

    void countStrokes() {
        // Seat 0 is the onlooker, who does not strike.
        for (int seat = 1; seat < network_->seatCount(); ++seat) {
            const match::BasePlayer& bot = network_->participant(seat);
            // Counts a swing only in the frame where it begins. `exchange` returns the previous
            // state and stores the new one, which the second test reads: off, on, on, off, on
            // makes two strokes.
            if (std::exchange(swinging_.at(seat), bot.aiController->isInSwing) || !swinging_.at(seat)) continue;
            ++strokes_.at(seat);
            if (!verbose_) continue;
            const Vec3 ball = network_->getPlayerBallPos(seat);
            // Goes to stderr so that stdout holds nothing but figures.
            fmt::print(stderr, "{} seat {} stroke {} for target {} from {:.1f} {:.1f} {:.1f}\n", network_->levelID,
                       seat, strokes_.at(seat), bot.wicketProgress, ball.x, ball.y, ball.z);
        }
    }

    /// The striker, unless it has knocked another's ball home.
    int winner() const {
        // The striker wins a tie in progress; the leader is taken only when it is ahead of the
        // striker.
        const int leader = network_->getFurthestPlayerIndex();
        const int striker = network_->currentPlayer;
        return network_->participant(striker).wicketProgress == network_->participant(leader).wicketProgress ? striker
                                                                                                             : leader;
    }

    bool verbose_;
    // Must stay above `device_`, which is made from it.
    drive::Driver driver_;
    drive::Device& device_ = driver_.regular("Onlooker");
    Ref<net::GameNetworkManager> network_;
    std::array<int, match::kMaxSeats> strokes_{};
    std::array<bool, match::kMaxSeats> swinging_{};
};

void measure(Settings settings) {
    if (settings.courses.empty())
        settings.courses.assign(match::LevelInfo::courseIDs.begin(), match::LevelInfo::courseIDs.end());
    Onlooker onlooker{settings.verbose};
    std::vector<Tally> tallies(settings.courses.size());
    double elapsed = 0;
    const auto wanted = [&](int round) {
        // A given number is kept exactly. Otherwise at least ten rounds are played, and more until
        // 40 seconds have gone. This is asked only between rounds, so every course gets equally
        // many matches and the last round may run over.
        return settings.matches > 0 ? round < settings.matches : round < kLeastMatches || elapsed < kTimeToFillMs;
    };
    // Of the first ten rounds, 1, 4 and 7 are played with three bots and the other seven with one.
    for (int round = 0; wanted(round); ++round) {
        // One bot alone has nobody to help it along; three get in each other's way and use their attacks.
        const bool oneOnOne = round % 3 != 1;
        for (size_t course = 0; course < tallies.size(); ++course)
            elapsed +=
                millisecondsOf([&] { onlooker.watchMatch(settings.courses[course], oneOnOne, tallies[course]); });
    }

    Tally all;
    double worstMedian = 0;
    report("courses", tallies.size());
    for (size_t course = 0; course < tallies.size(); ++course) {
        const Tally& tally = tallies[course];
        // Unfinished matches have no part in the median; a course without any finished match
        // reports 0.
        const double median = percentile(tally.winnerStrokes, 0.5);
        report("median_strokes_" + settings.courses[course], median);
        worstMedian = std::max(worstMedian, median);
        all.matches += tally.matches;
        all.escaped += tally.escaped;
        all.cappedShots += tally.cappedShots;
        all.winnerStrokes.insert(all.winnerStrokes.end(), tally.winnerStrokes.begin(), tally.winnerStrokes.end());
    }
    report("worst_median_strokes", worstMedian);
    report("matches", all.matches);
    report("unfinished", all.matches - std::ssize(all.winnerStrokes));
    report("escaped", all.escaped);
    report("capped_shots", all.cappedShots);
}

}  // namespace

void addBots(CLI::App& program) {
    // Shared with the callback, since the options are written and `measure` runs after this
    // function has returned.
    const auto settings = std::make_shared<Settings>();
    const std::vector<std::string> courses(match::LevelInfo::courseIDs.begin(), match::LevelInfo::courseIDs.end());
    CLI::App& command = *program.add_subcommand("bots", "Seeded matches of bots on every course");
    command.add_option("--matches", settings->matches, "On each course; by default as many as fit a minute")
        ->check(CLI::PositiveNumber);
    command.add_option("--course", settings->courses, "Only these")->check(CLI::IsMember(courses));
    command.add_flag("--verbose", settings->verbose, "Print where each stroke is played from");
    command.callback([settings] { measure(*settings); });
}

}  // namespace varlo::bench
