#pragma once

#include <gtest/gtest.h>

#include "drive/play.h"
#include "engine/physics/body.h"
#include "game/bots/ai_controller.h"
#include "game/match/attacks/attacks.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/level_info.h"
#include "support/room_steps.h"

namespace varlo::test {

/// From the home screen to the tee of a solo match, by touch.
inline void startSoloMatch(drive::Device& device, const std::string& course) {
    device.tap("SoloButton").tap("Course" + course).waitScene(scenes::kColorSelection);
    device.tap("BlueButton").tap("StartAndLockGameButton").waitScene(scenes::match(course));
    drive::waitForTurn(device);
}

/// A public match that has just begun. Device i plays seat i in colour i; a lone device plays against one bot.
struct MatchTable {
    explicit MatchTable(int humans, const std::string& course = "Professional") {
        constexpr std::array kNames{"Ada", "Ben", "Cleo", "Dev"};
        for (int seat = 0; seat < humans; ++seat) {
            Device& device = *devices.emplace_back(&driver.regular(kNames[seat]));
            playerOf(device).addCoins(match::LevelInfo::roomPriceOf(course));
            enterRoom(device, humans > 2 ? 4 : 2, course);
        }
        pickColors(devices);
        if (humans == 1) waitForBots(at(0), 1);
        start(devices);
        if (humans == 1) driver.afterFrame = [this] { holdBackTheBot(); };
        drive::waitForTurn(at(0));
    }

    drive::Device& at(int device) { return *devices.at(device); }
    match::GameController& game(int device) { return drive::matchOf(at(device)); }
    /// A seat's pieces, and where its ball is, as one device sees them.
    match::PlayerController& pieces(int device, int seat) { return *Ref{game(device).piecesOf(seat)}; }
    Vec3 ball(int device, int seat) { return pieces(device, seat).playerBall->position(); }

    /// A short stroke to one side, which passes no target and so hands the turn on.
    void strikeAside(int device) {
        drive::waitForTurn(at(device));
        const int seat = game(device).localSeat();
        const Vec3 aside = angleAxis(50.0f + 80.0f * static_cast<float>(device), kUp) * -kRight;
        drive::strikeTowards(at(device), ball(device, seat) + aside * 3.5f);
        driver.waitUntil("the next turn", [&] { return !game(device).hasControl; });
    }
    /// Brings every ball into play, and the turn back to the first device.
    void leaveTheTee() {
        for (int device = 0; device < std::ssize(devices); ++device) strikeAside(device);
        drive::waitForTurn(at(0));
    }
    /// As if that device, whose turn it is, had picked the attack up.
    void arm(int device, std::string_view attack) {
        game(device).attacks().hold(attack);
        game(device).attacks().offerHeldAttack();
    }
    void tapPanel(int device, int seat) {
        at(device).tap(game(device).networkManager->getIdentifierInfoForPosition(seat) + "/ProfilePicture");
    }
    /// Where the joysticks are centred.
    Vec2 middle() { return at(0).context().get<device::Screen>().size() / 2.0f; }

    /// It gets no second shot for a hoop, or it might run the whole course before a test had begun.
    void holdBackTheBot() {
        const match::BasePlayer* bot = game(0).recordOf(1);
        if (bot) bot->aiController->madeItThroughTarget = false;
    }

    drive::Driver driver;
    Devices devices;
};

}  // namespace varlo::test
