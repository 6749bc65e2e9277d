/*
 * Drives the devices from a text script with one command a line. `runScript` wraps each line in a
 * `Line`, and `runLine` looks up its first word in the command table and calls the entry's
 * function, which reads its own arguments from what is left. The current player's name outlives
 * the lines, so a command acts on the player chosen last. The help text is built from the same
 * table.
 */
#include "drive/script.h"

#include <iostream>
#include <sstream>

#include "drive/monkey.h"
#include "drive/play.h"
#include "engine/core/text.h"

namespace varlo::drive {
namespace {

/// One command's view of the script: the rest of its line, and the device that it acts on.
struct Line {
    Driver& driver;
    // Refers to the variable in `runScript`, so assigning to it here changes the player for the
    // lines that follow.
    std::string& playerName;
    std::ostream& output;
    std::istringstream words;

    Device& player() const { return driver.player(playerName); }

    template <class T>
    T next() {
        T value{};
        if (!(words >> value)) throw Failure("an argument is missing or malformed");
        return value;
    }
    // Braces make the two reads run from left to right, so x is read before y.
    Vec2 point() { return {next<float>(), next<float>()}; }

    /// All that is left, without the quotes that may surround it.
    std::string rest() {
        // Trailing spaces and the carriage return of a Windows line ending are cut before the
        // quotes are looked for. One surrounding pair is removed, so `"Play again"` gives Play
        // again, and spaces inside the quotes are kept.
        std::string text;
        if (!std::getline(words >> std::ws, text)) throw Failure("an argument is missing");
        text.erase(text.find_last_not_of(" \r") + 1);
        const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
        return quoted ? text.substr(1, text.size() - 2) : text;
    }
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view effect;
    void (*run)(Line&);
};

void setSetting(Line& line) {
    device::SettingsStore& settings = line.driver.device(line.next<std::string>()).settings();
    const auto key = line.next<std::string>();
    const std::string value = line.rest();
    // A value that parses as a whole number is stored as an integer and anything else as a string.
    // Quotes do not prevent this, since `rest` has already removed them.
    const std::optional<int> number = parseInt(value);
    number ? settings.setInt(key, *number) : settings.setString(key, value);
}

void drag(Line& line) {
    // The points are read into variables first, because the order in which a call's arguments are
    // evaluated is not fixed and the words must be taken in turn.
    const Vec2 from = line.point();
    const Vec2 to = line.point();
    line.player().drag(from, to, line.next<float>());
}

void open(Line& line) {
    Device& device = line.driver.device(line.playerName);
    device.options.scene = line.rest();
    device.restart();
}

void stayAway(Line& line) {
    // The argument is read before the device quits, so a malformed one leaves it running. The date
    // moves between quitting and starting, so the game meets the new date at launch.
    const std::chrono::hours absence{line.next<int>()};
    Device& device = line.player();
    device.quit();
    line.driver.shiftDate(absence);
    device.start();
}

void lag(Line& line) {
    // Holds until it is set again; 0 takes the delay away.
    line.player().network().delay = std::chrono::milliseconds{line.next<unsigned>()};
}

void beside(Line& line) {
    Device& device = line.driver.device(line.next<std::string>());
    device.shareAddressOf(line.driver.device(line.next<std::string>()));
}

void accountLink(Line& line) {
    using Reach = server::LinkConditions::Reach;
    const auto state = line.next<std::string>();
    // Without this check a misspelt state would cut the link, as the line below treats anything
    // but "up" as a cut.
    if (state != "up" && state != "cut") throw Failure("the account link is \"up\" or \"cut\"");
    line.driver.device(line.playerName).network().accountReach = state == "up" ? Reach::Reachable : Reach::Cut;
}

void monkey(Line& line) {
    // The seed is taken first, in its own statement, to keep the order of the words. A fault
    // leaves `runMonkey` as an exception, so the report is printed only for a run without one.
    const auto seed = line.next<uint64_t>();
    const MonkeyReport report = runMonkey(line.driver, seed, line.next<float>());
    line.output << fmt::format(
        "{} taps, {} strokes, {} disruptions, {} matches begun, {} finished, {} items bought; {} leaves while a "
        "silent turn was handed on, {} of them followed by agreement undisturbed\n",
        report.taps, report.strokes, report.disruptions, report.matchesBegun, report.matchesFinished,
        report.itemsBought, report.leavesInHandOvers, report.agreementsAfterLeaves);
    line.output << fmt::format(
        "account link: {} fees paid without it, {} cut at a match's start, {} exchanges and {} purchases cut "
        "before their answer; {} settled balances agreed with the server\n",
        report.feesWithoutLink, report.cutsAtStart, report.exchangesCut, report.purchasesCut,
        report.settledComparisons);
    line.output << fmt::format("room link: {} lost as a bot chose its colour\n", report.roomLinksLostAsABotChose);
    for (const auto& [scene, seconds] : report.scenes) line.output << fmt::format("  {:.0f} s in {}\n", seconds, scene);
}

// The functions are plain pointers, so the lambdas capture nothing and take all they need from the
// `Line`. Names must be unique, since the search stops at the first match, and the order here is
// the order of the help text.
const Command kCommands[] = {
    {"player", "NAME", "switch to that player's device, starting it on first use",
     [](Line& line) { line.driver.player(line.playerName = line.rest()); }},
    {"regular", "NAME", "the same for one who has played before, at the home screen",
     [](Line& line) { line.driver.regular(line.playerName = line.rest()); }},
    {"set", "NAME KEY VALUE", "write to that player's settings store, as before a first use", setSetting},
    {"restart", "", "quit the game and launch it again", [](Line& line) { line.player().restart(); }},
    {"open", "SCENE", "the same, on that scene", open},
    {"away", "HOURS", "quit the game and launch it that much later by the calendar", stayAway},
    {"lag", "MILLISECONDS", "delay what the device sends and receives, each way", lag},
    {"beside", "NAME OTHER", "NAME's device links from OTHER's address, as behind one router; before its first use",
     beside},
    {"account-link", "up|cut", "break the link to the account server, or mend it", accountLink},
    {"wait", "SECONDS", "let time pass", [](Line& line) { line.player().wait(line.next<float>()); }},
    {"wait-scene", "SCENE", "until that scene has loaded; fails after 60 s",
     [](Line& line) { line.player().waitScene(line.rest()); }},
    {"wait-text", "TEXT", "until that text shows; fails after 60 s",
     [](Line& line) { line.player().waitText(line.rest()); }},
    {"tap", "NAME-OR-TEXT", "touch that widget's centre", [](Line& line) { line.player().tap(line.rest()); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", "in pixels from the bottom left", drag},
    {"type", "TEXT", "into the field that has the caret", [](Line& line) { line.player().type(line.rest()); }},
    {"shake", "", "shake the device", [](Line& line) { line.player().shake(); }},
    {"stroke", "", "wait for the turn, aim at the next target and strike", [](Line& line) { stroke(line.player()); }},
    {"fetch-attack", "", "the same at the first attack platform",
     [](Line& line) { strokeAt(line.player(), *matchOf(line.player()).AttackPlatforms.front()); }},
    {"wait-turn", "", "until this player can strike", [](Line& line) { waitForTurn(line.player()); }},
    {"play-out", "", "every player does so until the results show", [](Line& line) { playOut(line.driver); }},
    {"monkey", "SEED SECONDS", "play four devices at random, and fail at the first fault", monkey},
    {"tree", "", "print the visible widgets", [](Line& line) { line.output << line.player().tree(); }},
    {"shot", "FILE.png", "save the screen", [](Line& line) { line.player().shot(line.rest()); }},
};

void runLine(Line& line) {
    std::string name;
    // Blank lines are skipped too. A # counts only at the start of the first word; later in the
    // line it belongs to the arguments.
    if (!(line.words >> name) || name.starts_with('#')) return;
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no such command");
    command->run(line);
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    // The player that commands act on until the script names one.
    std::string playerName = "player";
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        Line line{driver, playerName, output, std::istringstream{text}};
        try {
            runLine(line);
        } catch (const std::exception& error) {
            // The first command to fail ends the script. Numbering starts at 1 and includes blank
            // lines and comments, so it matches what a text editor shows.
            throw Failure(fmt::format("line {}, \"{}\": {}", number, text, error.what()));
        }
    }
}

std::string describeCommands() {
    std::string text = "Commands, one a line; # begins a comment:\n";
    // Name and arguments share a column of 28 characters. The longest at present, for `drag`,
    // takes 24; one of 28 or more would run straight into its description.
    for (const Command& command : kCommands)
        text += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.effect);
    return text;
}

}  // namespace varlo::drive
