/*
 * Plays online matches on several simulated devices and lets one or two of them send messages the
 * game itself would not send at that moment. Each scenario first brings the match to a known point
 * by real strokes, then raises the events directly through the sender's room. The verdict comes
 * from the devices that did not send: whose turn they see, what their pieces look like and how
 * often they logged a refusal. Seats follow the order of joining, so ada is seat 0 and the master,
 * bob is 1 and cyd is 2. The last suite replaces chosen messages by floods of random ones,
 * repeatable by seed.
 */
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/match/control/seats.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/stopwatch.h"
#include "game/net/protocol/codec.h"
#include "journeys/online/online_test.h"

namespace varlo::test {
namespace {

using rooms::Value;
using testing::ElementsAre;

/// Fills the fields of a real message with values that are mostly plausible, so that many get past the first checks.
class Forger final : public net::Fields {
public:
    Forger(Random& random, int sender) : random_(random), sender_(sender) {}

    // Reaches past the four seats a room has here, so some events name a seat that nobody can
    // hold.
    void seat(int& value) override { value = random_.integer(0, 6); }
    // Mostly the sender's own, since an event that speaks for another seat may be refused for that
    // alone and its other fields would go untested.
    void ownSeat(int& value) override { value = wild() ? random_.integer(0, 6) : sender_; }
    void seatOrNext(int& value) override { seat(value); }
    // The upper limit is ignored, so even a tame value may exceed it. The lower one is raised to
    // -1 at least: a field that starts at 2 is drawn from 2 upwards, one that starts at -100 from
    // -1 upwards.
    void integer(int& value, int least, int) override {
        value =
            wild() ? random_.pick(std::array{-2, 8, 99, kMost, -kMost}) : std::max(least, -1) + random_.integer(0, 4);
    }
    void number(float& value) override {
        value = wild() ? random_.pick(std::array{NAN, INFINITY, -1e30f, 9999.0f, -9999.0f}) : random_.real(-8, 8);
    }
    // Mixes plain words, names of objects in the match scene, a path that climbs out of its folder
    // and text with format placeholders.
    void text(std::string& value) override {
        value = random_.pick(std::array{"", "Dummy", "Canvas", "GameController", "Ball0", "Mine0", "ReverseMine1",
                                        "../../Popups/ErrorPopup", "AlienBall", "\xF0\x9F\xA6\x84\n{}%s"});
    }
    // Each axis is drawn by itself, so two good coordinates can come with a NaN or an infinite
    // one.
    void position(Vec3& value) override {
        for (int axis = 0; axis < 3; ++axis) number(value[axis]);
    }
    void rotation(Quat& value) override { value = wild() ? Quat{0, 0, 0, NAN} : angleAxis(random_.real(0, 360), kUp); }
    bool more(bool wanted) override { return wanted; }

    /// Any event but those of the `spared` codes.
    std::pair<uint8_t, Value> forge(std::initializer_list<int> spared) {
        // The message starts with its default values, and the visit below lets its own fields()
        // call back into this object for each of them.
        net::Message message = anyOf(std::make_index_sequence<std::variant_size_v<net::Message>>{});
        std::visit([this](auto& kind) { kind.fields(*this); }, message);
        // Now and then the code does not belong to the content, so a receiver has to decode bytes
        // that were written for another kind.
        const int code = wild() ? random_.integer(0, 30) : net::rulesOf(message).code;
        // Compares the code that will be sent, so a spared one drawn at random is thrown away too.
        // The recursion ends only because the spared codes leave others to draw.
        if (std::ranges::count(spared, code) > 0) return forge(spared);
        return {code, net::encode(message, std::array{0, 1, 2, 3, 4, 5})};
    }

private:
    // Drawn anew at each call, so one message can mix plausible and wild values.
    bool wild() { return random_.integer(0, 8) == 0; }

    // Builds one default message of each alternative and picks among them. A kind added to the
    // variant is therefore forged without a change here.
    template <size_t... Index>
    net::Message anyOf(std::index_sequence<Index...>) {
        return random_.pick(std::array{net::Message{std::in_place_index<Index>}...});
    }

    // Borrowed from the test, whose flood also draws its frame breaks from it. One seed thus fixes
    // the whole run.
    Random& random_;
    int sender_;
};

class HostilePeer : public OnlineTest {
protected:
    // The content goes through the game's own encoding with the ids in the sender's room, so what
    // is put to the test is the claim a message makes and not its form.
    static void forge(Device& from, const net::Message& message) {
        std::vector<int> ids = roomsOf(from).players();
        roomsOf(from).raiseEvent(net::rulesOf(message).code, net::encode(message, ids));
    }
};

// Three players in the room before the match. Cyd sends five messages it has no right to and then
// one about its own seat.
TEST_F(HostilePeer, CannotSpeakForOthersOrForTheHost) {
    const Devices all = gather(3, 4);
    pickColors(all);
    Device& cyd = *all[2];
    for (const net::Message& message : std::initializer_list<net::Message>{
             net::ColorTakenEvent{1, 3}, net::ColorTakenEvent{2, 0}, net::ProfileInfoMsg{1, "fool"},
             net::StartCountdownMsg{}, net::StartGameMsg{1}})
        forge(cyd, message);
    // This one is for cyd's own seat and is accepted, but only the name survives. The mallet, ball
    // and picture it asks for do not exist and end up as the defaults checked below.
    forge(cyd, net::ProfileInfoMsg{2, "Dummy", "../Popups/ErrorPopup", "Nothing", "../Icons/Coin", -5, 2'000'000'000});

    Device& ada = all[0]->wait(1);
    // Five of the six: the loop's messages are dropped whole, the profile is not.
    EXPECT_EQ(ada.logged("Ignored event"), 5);
    EXPECT_FALSE(ada.shows("Match starts in"));
    EXPECT_THAT(seatsOf(ada), ElementsAre("ada:0", "bob:1", "Dummy:2"));
    const match::BasePlayer& dummy = networkOf(ada).participant(2);
    EXPECT_THAT((std::array{dummy.malletType, dummy.ballType, dummy.profilePicName}),
                ElementsAre("BasicMallet", "BasicBall", "DefaultFemale"));

    start(all);
    // In seat order, because nudge() first waits for the turn of the device it is given.
    for (Device* each : {all[0], all[1]}) nudge(*each);
    drive::waitForTurn(cyd);
    // Ada knows cyd by the new name, and the turn still comes round to it.
    EXPECT_EQ(turnOf(ada.wait(0.1f)), "Dummy");
}

// Cyd sends while it is ada's turn, then ada sends nonsense in its own turn. Bob sends nothing and
// serves as the witness.
TEST_F(HostilePeer, CannotPlayOutOfTurnNorRemoveWhatIsNoAttack) {
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    Device& bob = *all[1];
    // Has to be taken before the first message, as it is what bob's match must still look like
    // afterwards.
    const MatchView before{bob};
    for (const net::Message& message : std::initializer_list<net::Message>{
             net::UpdateCurrentPlayerMsg{2}, net::UpdateBallMsg{{0, {9, 1, 9}}}, net::PlayerWicketCompletionMsg{2, 3},
             net::GameWonMsg{2}, net::SledgeHammerAttackMsg{0, 2}, net::AttackPlacedMsg{2}, net::ChatMsg{0},
             net::ColorTakenEvent{2, 3}})
        forge(*all[2], message);
    // Ada holds the turn, so it is the impossible progress that must be refused here, not the
    // sender.
    forge(ada, net::PlayerWicketCompletionMsg{0, 99});
    // None of these names belongs to an attack, so setting them off must not remove the objects.
    for (const char* name : {"Canvas", "GameController", "Ball0", "Player"}) forge(ada, net::AttackSetOffMsg{name});
    forge(ada, net::ChatMsg{0, net::ChatMsg::kText, 9, 0});

    MatchView{bob.wait(1)}.expectSameAs(before);
    // Bob is sent fourteen messages and logs nine as ignored. The effects of the others are ruled
    // out by the checks on the objects and the chat text.
    EXPECT_EQ(bob.logged("Ignored event"), 9);
    for (const char* name : {"Canvas", "GameController", "Ball0", "Player"})
        EXPECT_TRUE(bob.world().find(name)) << name;
    EXPECT_FALSE(bob.has("ChatText"));
}

TEST_F(HostilePeer, CannotWinForASeatThatIsNotOnItsLastTarget) {
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    const int last = static_cast<int>(drive::matchOf(ada).Targets.size()) - 1;
    struct Claim {
        int seat;
        int progressSentFirst;
        bool believed;
    };
    // The turn holder may win for anyone, once that ball has passed every target but the last.
    int refused = 0;
    // The first claim comes with no progress at all, the second one target short, the third with
    // all but the last target passed. Only the third may end the match.
    for (const auto [seat, progress, believed] :
         {Claim{0, 0, false}, Claim{1, last - 1, false}, Claim{0, last, true}}) {
        if (progress > 0) forge(ada, net::PlayerWicketCompletionMsg{seat, progress});
        forge(ada, net::GameWonMsg{seat});
        // The devices' logs add up over the whole test, so the expected count does too: 1, 2 and 2
        // after the three claims.
        refused += believed ? 0 : 1;
        for (Device* each : {all[1], all[2]}) {
            EXPECT_EQ(drive::matchOf(each->wait(0.5f)).gameInPlay, !believed) << each->name() << " seat " << seat;
            EXPECT_EQ(each->logged("Refused the win"), refused) << each->name() << " seat " << seat;
            EXPECT_EQ(turnOf(*each), "ada");
        }
    }
    EXPECT_EQ(networkOf(*all[2]).participant(0).playerName, "ada");
    EXPECT_TRUE(onResults(*all[2]).shows("ada"));
}

// Bob stops its own stopwatch and so never ends its turn. The host has to hand it on, and what bob
// sends later must count for nothing.
TEST_F(HostilePeer, CannotHoldTheMatchByFallingSilentInItsTurn) {
    const Devices all = startMatch(3);
    Device& bob = *all[1];
    nudge(*all[0]);
    drive::waitForTurn(bob);
    // It stays linked, but its time never runs out and it sends nothing more.
    match::StopwatchController& stopwatch = *drive::matchOf(bob).seats().stopwatchOf(1);
    stopwatch.stopStopWatch();
    // The full time of the turn, then the silence the host waits through before it acts.
    const float patience = stopwatch.runTime + match::Turns::kSilenceBeforeTakingOver;

    const auto everyoneSees = [&](const char* name) {
        return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == name; });
    };
    // The turn must not move early. Together with the wait of 4 s below this pins the hand-over to
    // within 2 s of the expected moment on either side.
    EXPECT_FALSE(driver.within(patience - 2, [&] { return !everyoneSees("bob"); }));
    driver.waitUntil(
        "the host to hand bob's turn on", [&] { return everyoneSees("cyd"); }, 4);
    drive::waitForTurn(*all[2]);
    // Bob's device gives up control as well, though its own stopwatch never told it to.
    EXPECT_FALSE(drive::matchOf(bob).hasControl);

    const MatchView before{*all[0]};
    forge(bob, net::UpdateBallMsg{{1, {9, 1, 9}}});
    forge(bob, net::UpdateCurrentPlayerMsg{0});
    for (Device* each : {all[0], all[2]}) {
        MatchView{each->wait(0.5f)}.expectSameAs(before);
        // One refusal for the ball and one for the hand-over.
        EXPECT_EQ(each->logged("not the sender's turn"), 2) << each->name();
    }
    nudge(*all[2]);
    drive::waitForTurn(*all[0]);
    expectAgreement(all);
}

// Ada, the master, tries to hand on bob's turn while the shot rolls, and cyd's before the silence
// has lasted long enough.
TEST_F(HostilePeer, CannotCutAShotShortNorPassATurnOutOfOrderAsTheMaster) {
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    Device& bob = *all[1];
    Device& cyd = *all[2];
    const Devices others{&bob, &cyd};
    const auto everyoneSees = [&](const char* name) {
        return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == name; });
    };
    // What ada would send if it did not wait for the silence.
    const auto refused = [&](int seat, const char* turn, const char* why) {
        // Counted from here because the same reason can come up twice: "not the next seat" is
        // expected once in bob's turn and again in cyd's.
        const std::array before{bob.logged(why), cyd.logged(why)};
        forge(ada, net::UpdateCurrentPlayerMsg{seat});
        for (size_t i = 0; i < others.size(); ++i) {
            EXPECT_EQ(turnOf(others[i]->wait(0.2f)), turn) << others[i]->name() << " seat " << seat;
            EXPECT_EQ(others[i]->logged(why), before[i] + 1) << others[i]->name() << " seat " << seat;
        }
    };
    const auto rolling = [](const match::PlayerController& pieces) { return length(pieces.body().velocity()) > 0.5f; };

    nudge(ada);
    drive::waitForTurn(bob);
    drive::aimAt(bob, drive::matchOf(bob).playBounds.centre());
    const match::StopwatchController& stopwatch = *drive::matchOf(bob).seats().stopwatchOf(1);
    // The stroke is made with a second or less on the clock, so the time runs out while the ball
    // still rolls.
    driver.waitUntil(
        "bob's turn to near its end", [&] { return stopwatch.getCurrentRunTime() >= stopwatch.runTime - 1; },
        stopwatch.runTime);
    drive::pullAndRelease(bob, 1);
    driver.waitUntil(
        "bob's time to run out", [&] { return drive::matchOf(ada).turns().overdue(); }, 3);
    // Had the ball stopped, the turn would pass by itself and the refusals below would prove
    // nothing.
    ASSERT_TRUE(std::ranges::any_of(drive::matchOf(bob).allPieces(), rolling)) << "the shot is still under way";
    // Seat 2 really is next, so only the missing silence speaks against this hand-over. The one
    // after it names seat 0, which would skip cyd.
    refused(2, "bob", "its holder is still heard");
    refused(0, "bob", "not the next seat");
    EXPECT_TRUE(drive::matchOf(bob).stroke().isInSwing) << "the shot goes on";
    driver.waitUntil(
        "bob's shot to end", [&] { return everyoneSees("cyd"); }, 30);

    // However long cyd is silent, the turn goes to the seat after it.
    drive::waitForTurn(cyd);
    drive::matchOf(cyd).seats().stopwatchOf(2)->stopStopWatch();
    driver.waitUntil(
        "cyd's time to run out", [&] { return drive::matchOf(ada).turns().overdue(); }, stopwatch.runTime + 1);
    // Stops 0.6 s short of the take-over. The refusal check waits 0.2 s for each of two devices,
    // which leaves about 0.2 s before ada hands the turn on by itself.
    ada.wait(match::Turns::kSilenceBeforeTakingOver - 0.6f);
    refused(1, "cyd", "not the next seat");
    driver.waitUntil(
        "the host to hand cyd's turn on", [&] { return everyoneSees("ada"); }, 1);
    expectAgreement(all);
}

// With two players, ada takes the turn during bob's shot and at once moves its mallet as if the
// turn were its own. That must not count as a confirmation.
TEST_F(HostilePeer, CannotVouchForItsOwnHandOverByPlayingTheTurnItTookAsTheMaster) {
    const Devices all = startMatch(2);
    Device& ada = *all[0];
    Device& bob = *all[1];
    nudge(ada);
    drive::waitForTurn(bob);
    drive::pullAndRelease(bob, 1);
    forge(ada.wait(0.5f), net::UpdateCurrentPlayerMsg{0});
    forge(ada, net::UpdateMalletMsg{{0, {0, 1, 0}}});
    EXPECT_EQ(turnOf(bob.wait(0.5f)), "bob");
    EXPECT_TRUE(drive::matchOf(bob).stroke().isInSwing) << "the shot goes on";
    driver.waitUntil(
        "bob's shot to end", [&] { return turnOf(bob) == "ada" && turnOf(ada) == "ada"; }, 30);
    expectAgreement(all);
}

// Here the hand-over names the right seat, the time is up and cyd acts as if the turn had come.
// Bob is the only device that sent nothing, so its view alone is checked.
TEST_F(HostilePeer, CannotCutAShotShortAsTheMasterWithTheNextPlayerPlayingAlong) {
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    Device& bob = *all[1];
    Device& cyd = *all[2];
    nudge(ada);
    drive::waitForTurn(bob);
    const match::StopwatchController& stopwatch = *drive::matchOf(bob).seats().stopwatchOf(1);
    driver.waitUntil(
        "bob's turn to near its end", [&] { return stopwatch.getCurrentRunTime() >= stopwatch.runTime - 1; },
        stopwatch.runTime);
    drive::pullAndRelease(bob, 1);
    driver.waitUntil(
        "bob's time to run out", [&] { return drive::matchOf(bob).turns().overdue(); }, 3);
    forge(ada, net::UpdateCurrentPlayerMsg{2});
    forge(cyd.wait(0.2f), net::UpdateMalletMsg{{2, {0, 1, 0}}});
    EXPECT_EQ(turnOf(bob.wait(0.5f)), "bob");
    EXPECT_TRUE(drive::matchOf(bob).stroke().isInSwing) << "the shot goes on";
}

TEST_F(HostilePeer, CannotCutTheMastersShotShortNorHandOnAnothersTurnAsTheNextInTheRoom) {
    const Devices all = startMatch(3);
    Device& ada = *all[0];
    Device& bob = *all[1];
    Device& cyd = *all[2];
    const auto everyoneSees = [&](const char* name) {
        return std::ranges::all_of(all, [&](Device* each) { return turnOf(*each) == name; });
    };

    // Of the master's own turn, bob's hand-over is judged as the master's would be: not while its shot rolls on.
    drive::waitForTurn(ada);
    drive::aimAt(ada, drive::matchOf(ada).playBounds.centre());
    const match::StopwatchController& stopwatch = *drive::matchOf(ada).seats().stopwatchOf(0);
    driver.waitUntil(
        "ada's turn to near its end", [&] { return stopwatch.getCurrentRunTime() >= stopwatch.runTime - 1; },
        stopwatch.runTime);
    drive::pullAndRelease(ada, 1);
    // Read on cyd, the device that will have to judge bob's message.
    driver.waitUntil(
        "ada's time to run out", [&] { return drive::matchOf(cyd).turns().overdue(); }, 3);
    forge(bob, net::UpdateCurrentPlayerMsg{1});
    EXPECT_EQ(turnOf(cyd.wait(0.5f)), "ada");
    EXPECT_EQ(cyd.logged("its holder is still heard"), 1);
    EXPECT_TRUE(drive::matchOf(ada).stroke().isInSwing) << "the shot goes on";
    driver.waitUntil(
        "ada's shot to end", [&] { return everyoneSees("bob"); }, 30);

    // Of another's, bob has no word at all, however long it is silent.
    nudge(bob);
    drive::waitForTurn(cyd);
    drive::matchOf(cyd).seats().stopwatchOf(2)->stopStopWatch();
    driver.waitUntil(
        "cyd's time to run out", [&] { return drive::matchOf(ada).turns().overdue(); }, stopwatch.runTime + 1);
    ada.wait(match::Turns::kSilenceBeforeTakingOver - 0.6f);
    // Seat 0 does follow cyd's seat 2 among three, so the refusal rests on who sends and not on
    // the seat named.
    forge(bob, net::UpdateCurrentPlayerMsg{0});
    EXPECT_EQ(turnOf(cyd.wait(0.2f)), "cyd");
    EXPECT_EQ(ada.logged("not the sender's turn"), 1);
    driver.waitUntil(
        "the host to hand cyd's turn on", [&] { return everyoneSees("ada"); }, 1);
    expectAgreement(all);
}

// The parameter is the seed, so a failing run can be repeated exactly.
class Fuzz : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    /// The driver fails at the first exception that escapes on any device.
    void flood(Device& from, std::initializer_list<int> spared) {
        Forger forger{random_, roomsOf(from).localPlayerId()};
        for (int i = 0; i < 1000; ++i) {
            const auto [code, content] = forger.forge(spared);
            roomsOf(from).raiseEvent(code, content);
            // Frames pass only after some of the events, so several can arrive together.
            if (random_.integer(0, 2) == 0) driver.frame();
        }
    }

    Random random_{static_cast<uint64_t>(GetParam())};
};

TEST_P(Fuzz, WhateverAPeerSendsTheOthersAgreeAndPlayOn) {
    const Devices all = gather(3, 4);
    // Bob floods from the middle seat, which leaves the master and the last player to be compared.
    const Devices honest{all[0], all[2]};
    Device& rogue = *all[1];
    pickColors(all);
    flood(rogue, {});
    rogue.wait(0.5f);
    // No match is running yet, so the seats are all there is to compare. They may have changed,
    // but in the same way on both devices.
    EXPECT_EQ(seatsOf(*all[0]), seatsOf(*all[2]));

    start(all);
    flood(rogue, {});
    // Also requires that exactly one of the two has control, which holds because it is still ada's
    // turn.
    expectAgreement(honest);
    nudge(*all[0]);
    drive::waitForTurn(rogue);
    // In its own turn it is believed, so it is kept from ending that turn or the match.
    flood(rogue, {net::GameWonMsg::kRules.code, net::UpdateCurrentPlayerMsg::kRules.code});
    rogue.wait(3).quit();

    for (int turn = 0; turn < 4; ++turn) {
        // Either of the two may be next once the rogue has gone, so the test follows whoever can
        // strike.
        driver.waitUntil("a turn", [&] { return drive::canStrike(*all[0]) || drive::canStrike(*all[2]); });
        drive::matchOf(*all[drive::canStrike(*all[0]) ? 0 : 2]).endTurn();
    }
    expectAgreement(honest);
    // Three floods make 3000 events. The bound shows that the checks had real work to do.
    EXPECT_GT(all[0]->logged("Ignored event"), 1000);
}

// The end of the range is excluded: the seeds are 1 to 4, and each names its run.
INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace varlo::test
