/*
 * Drives the account service through its clients, from logins, names, purchases, user data and
 * friends to how it shares out its work under guessing and floods. BackendContract tests run once
 * for each carrier that bothCarriers() gives, while the plain Backend tests build a ServiceBed of
 * their own, whose virtual clock and link conditions some of them move. ask() hands back the
 * result and errorOf() the error number, 0 for success, both after waiting for the answer. A
 * RawClient instead sends wire requests without waiting, so that many can be under way on one
 * link.
 */
#include <limits>

#include "support/raw_client.h"
#include "support/service_bed.h"

namespace varlo::test {
namespace {

using backend::Backend;
using backend::DeviceKind;
using backend::Identifier;
using backend::Purchase;
using backend::UserData;
using backend::UserDataUpdate;
using testing::ElementsAre;
using Error = ServiceError;
using Reach = server::LinkConditions::Reach;

// Can be paid again and again, unlike an item that is owned after the first purchase.
const Purchase kFee{"Level_1", "CN", 10, "1.0.2"};

using BackendContract = Contract;
INSTANTIATE_TEST_SUITE_P(Over, BackendContract, bothCarriers());

TEST_P(BackendContract, ADeviceLeadsToItsAccountAndNamesAreUnique) {
    ServiceUser& ann = member("ann");
    Backend& other = stranger().backend();
    EXPECT_EQ(errorOf(other, &Backend::getInventory), Error::NotAuthenticated);
    // The kind of device is part of its identity: "ann" is known as an Android device and unknown
    // as an iOS one.
    EXPECT_EQ(errorOf(other, &Backend::loginWithDevice, DeviceKind::IOS, "ann", false), Error::AccountNotFound);
    EXPECT_EQ(*ask(other, &Backend::loginWithDevice, DeviceKind::Android, "ann", false), ann.id);

    ServiceUser& bob = member("bob");
    EXPECT_EQ(errorOf(bob.backend(), &Backend::setDisplayName, "ANN"), Error::NameNotAvailable);
    EXPECT_EQ(errorOf(bob.backend(), &Backend::setDisplayName, "a\nb"), Error::InvalidUsername);
    EXPECT_EQ(errorOf(bob.backend(), &Backend::setDisplayName, "'--DROP TABLE accounts"), 0);
    // With false as the last argument the device stays with ann and the call fails; with true it
    // moves to bob, and so does the login with it.
    EXPECT_EQ(errorOf(bob.backend(), &Backend::linkDevice, DeviceKind::Android, "ann", false), 1012);
    EXPECT_EQ(errorOf(bob.backend(), &Backend::linkDevice, DeviceKind::Android, "ann", true), 0);
    EXPECT_EQ(*ask(other, &Backend::loginWithDevice, DeviceKind::Android, "ann", false), bob.id);
}

TEST(Backend, ANameThatLooksLikeATakenOneOrLikeAPlayerIdIsRefused) {
    ServiceBed bed;
    const std::string annID = bed.member("paul ann").id;
    Backend& bob = bed.member("bob").backend();
    std::string lowerID = annID;
    std::ranges::transform(lowerID, lowerID.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::pair<std::string, int> names[]{
        {"PAUL ANN", Error::NameNotAvailable},
        {"\u0440\u0430ul ann", Error::NameNotAvailable},   // with a Cyrillic "r" and "a"
        {"pauI ann", Error::NameNotAvailable},             // with a capital "i"
        {"paul\u200Bann", Error::InvalidUsername},         // a zero-width space
        {"paul\u00A0ann", Error::InvalidUsername},         // a no-break space
        {"\u202Enna luap", Error::InvalidUsername},        // a right-to-left override
        {"paul\u3164ann", Error::InvalidUsername},         // a filler that shows nothing
        {"paul\u2800ann", Error::InvalidUsername},         // a blank braille pattern
        {"paul  ann", Error::InvalidUsername},             // two spaces, which look much like one
        {"paul a\u0301\u0301nn", Error::InvalidUsername},  // an accent twice, which shows as once
        {"paul \u00E1nn", 0},
        {annID, Error::InvalidUsername},
        {lowerID, Error::InvalidUsername},
        {"0123456789abcdef0", 0},
        {"\u0440\u0430ulette", 0},
    };
    // The names are tried in this order on one account, so each that gives 0 becomes bob's name
    // for the time being.
    for (const auto& [name, number] : names)
        EXPECT_EQ(bed.errorOf(bob, &Backend::setDisplayName, name), number) << name;
    // Bob was left with the last accepted name, which reads as "paulette" but begins with two
    // Cyrillic letters, so the Latin spelling is no longer free for cleo.
    EXPECT_EQ(bed.errorOf(bed.member("cleo").backend(), &Backend::setDisplayName, "paulette"), Error::NameNotAvailable);
}

TEST(Backend, ANameShowsAsItIsWrittenAndFitsTheWidestPanel) {
    ServiceBed bed;
    const std::string billID = bed.member("bill").id;
    Backend& bob = bed.member("bob").backend();
    std::string stackedMarks = "b";
    // Twenty-two marks on one letter. Each is two bytes of UTF-8, 0xCC and then 0x80 + mark, so
    // they run from U+0300 for 0 to U+0315 for 21.
    for (char mark = 0; mark < 22; ++mark) stackedMarks += {'\xCC', static_cast<char>('\x80' + mark)};  // U+0300 on
    std::string phrases;
    // U+FDFD is a single character that fonts draw as a whole phrase, so 25 of them are few to
    // count but very wide to show.
    for (int i = 0; i < 25; ++i) phrases += "\uFDFD";
    const std::pair<std::string, int> names[]{
        {"\uFF42\uFF49\uFF4C\uFF4C", Error::InvalidUsername},  // fullwidth letters
        {"b\u0131\u0307ll", Error::NameNotAvailable},          // a dotless "i" with a dot
        {"bi\u0307ll", Error::NameNotAvailable},               // an "i" with a second dot
        {"bill\U00016FE4", Error::InvalidUsername},            // marks that draw nothing
        {"bi\U0001D159ll", Error::InvalidUsername},
        {billID.substr(0, 8) + "\U00016FE4" + billID.substr(8), Error::InvalidUsername},
        {stackedMarks + "ll", Error::InvalidUsername},
        {phrases, Error::InvalidUsername},
        {"x, @bob", Error::InvalidUsername},  // which would read as two players in an invitation
        {"Jos\u00E9", 0},
        {"Zo\u00EB", 0},
        {"\u5C71\u7530\u82B1\u5B50", 0},
        {"m\u00FCller-\u00F8sterg\u00E5rd", 0},
        {"\u0410\u043D\u044F", 0},
        {"\u0E01\u0E35\u0E48\u0E07", 0},  // two marks over one letter
    };
    for (const auto& [name, number] : names)
        EXPECT_EQ(bed.errorOf(bob, &Backend::setDisplayName, name), number) << name;
}

TEST_P(BackendContract, AnAddressAndPasswordLeadToTheAccountAndStayPrivate) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    ASSERT_EQ(errorOf(ann.backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret"), 0);
    for (auto [name, email, password, number] : {std::tuple{"bob1", "bob@example.org", "short", 1000},
                                                 {"bob1", "bob@example", "secret", 1005},
                                                 {"bob1", "b@x.org\r\nBcc: y", "secret", 1005},
                                                 {"bob1", "Ann@example.org", "secret", 1006},
                                                 {"b", "bob@example.org", "secret", 1007},
                                                 {"ann1", "bob@example.org", "secret", 1009}})
        EXPECT_EQ(errorOf(bob.backend(), &Backend::addUsernamePassword, name, email, password), number);

    EXPECT_EQ(errorOf(bob.backend(), &Backend::loginWithEmail, "ann@example.org", "wrong!"), 1003);
    // An unknown name gets the same 1003 as a wrong password, so the answer does not tell whether
    // the name exists.
    EXPECT_EQ(errorOf(bob.backend(), &Backend::loginWithUsername, "nobody", ""), 1003);
    // The address finds the account for bob but is blanked in what he gets. Once his client is
    // logged in as ann, a lookup shows it.
    EXPECT_EQ(ask(bob.backend(), &Backend::getAccountInfo, Identifier::Email, "ann@example.org")->email, "");
    EXPECT_NE(errorOf(bob.backend(), &Backend::sendRecoveryEmail, "ann@example.org"), 0);
    EXPECT_EQ(*ask(bob.backend(), &Backend::loginWithUsername, "ann1", "secret"), ann.id);
    EXPECT_EQ(ask(bob.backend(), &Backend::getAccountInfo, Identifier::PlayerId, ann.id)->email, "ann@example.org");
}

TEST_P(BackendContract, ASocialAccountIsCheckedByPasswordAndBelongsToOnePlayer) {
    const auto signIn = [&](ServiceUser& user, const char* password) {
        auto& network = user.context.get<social::SocialNetwork>();
        // Plays the person at the dialog: submits once and then closes it whatever the outcome, so
        // that a wrong password ends the sign-in too rather than leaving the dialog open.
        network.presenter = [password](const social::SignInRequest& dialog) {
            dialog.submit("annie", password, [dialog](const Result<>&) { dialog.cancel(); });
        };
        bool done = false;
        network.logIn({}, [&] { done = true; });
        until("the dialog", [&] { return done; });
        // A sign-in without a token still gives a text to send, so the refusal that the test sees
        // is the server's.
        return network.token() ? network.token()->text : "none";
    };
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    EXPECT_EQ(errorOf(ann.backend(), &Backend::linkSocial, signIn(ann, "secret"), false), 0);
    EXPECT_EQ(errorOf(bob.backend(), &Backend::linkSocial, signIn(bob, "wrong!"), false), 1013);
    const std::string token = signIn(bob, "secret");
    EXPECT_EQ(errorOf(bob.backend(), &Backend::linkSocial, token, false), 1012);
    // Moves the social account from ann to bob. That is why ann has nothing left to unlink, and
    // why the same token then logs her client in as bob.
    EXPECT_EQ(errorOf(bob.backend(), &Backend::linkSocial, token, true), 0);
    EXPECT_EQ(errorOf(ann.backend(), &Backend::unlinkSocial), Error::AccountNotLinked);
    EXPECT_EQ(*ask(ann.backend(), &Backend::loginWithSocialToken, token), bob.id);
}

TEST_P(BackendContract, TheServerPricesPurchasesAndKeepsBalancesInRange) {
    Backend& ann = member("ann").backend();
    ask(ann, &Backend::addCurrency, "CN", 55);
    EXPECT_NE(errorOf(ann, &Backend::addCurrency, "CN", -1), 0);
    // With 55 already there, adding the largest int would overflow the balance, so it has to be
    // refused and leave the 55 as it was.
    EXPECT_NE(errorOf(ann, &Backend::addCurrency, "CN", std::numeric_limits<int>::max()), 0);

    const Purchase cat{"Cat", "CN", 30, "1.0.2"};
    // Traced on the balance: the cat takes 55 to 25, too little for the dog at 30. The first fee
    // takes it to 15, its repeat under the same order id costs nothing, and a fee without an id
    // takes it to 5, too little for another. The refused steps before the cat, with a wrong price,
    // a wrong currency or an unknown item, charge nothing.
    const std::tuple<Purchase, const char*, int> steps[]{{{"Cat", "CN", 1, "1.0.2"}, "", Error::WrongPrice},
                                                         {{"Cat", "GT", 30, "1.0.2"}, "", Error::WrongPrice},
                                                         {{"Yeti", "CN", 30, "1.0.2"}, "", Error::ItemNotFound},
                                                         {cat, "", 0},
                                                         {cat, "", Error::AlreadyOwned},
                                                         {{"Dog", "CN", 30, "1.0.2"}, "", 1059},
                                                         {kFee, "order", 0},
                                                         {kFee, "order", 0},
                                                         {kFee, "", 0},
                                                         {kFee, "", 1059}};
    for (const auto& [item, order, number] : steps)
        EXPECT_EQ(errorOf(ann, &Backend::purchase, item, order), number) << item.itemId;
    const auto inventory = ask(ann, &Backend::getInventory);
    EXPECT_EQ(inventory->currencies.at("CN"), 5);
    EXPECT_THAT(inventory->items, ElementsAre("Cat"));
}

TEST_P(BackendContract, ARequestOfALaterVersionIsRefusedAndTheLinkKept) {
    ServiceUser& ann = member("ann");
    EXPECT_TRUE(ann.backend().takesBack()) << "the server tells what it reads";
    RawClient raw{*ann.transport, wire::Channel::Account};
    // [1, [kind, ["x"]]], of the kind that follows the last one this version reads.
    static_assert(wire::kRequestKinds < 0x80, "a kind of one byte");
    std::string later = wire::encode(wire::Request{1, wire::TakeBack{"x"}});
    // Byte 0 opens the outer list, byte 1 is the request number, byte 2 opens the inner list and
    // byte 3 is the kind. Kinds count from 0, so kRequestKinds is the first number that no kind
    // has.
    later[3] = static_cast<char>(wire::kRequestKinds);
    raw.link->send(later);
    // raw.send() numbers its requests itself, and the one above went past it. Setting 1 by hand
    // makes the login below request 2.
    raw.lastRequest = 1;
    raw.send(wire::DeviceLogin{DeviceKind::Android, "ann", false});
    until("the answers", [&] { return !raw.take() || raw.answers.size() == 2; });
    ASSERT_FALSE(raw.ended);
    const auto* refused = raw.answerTo<ServiceError>(1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->number, Error::UnknownRequest);
    EXPECT_TRUE(raw.answerTo<wire::Login>(2));
}

TEST_P(BackendContract, ARunningMatchIsShownOnlyToThoseItNames) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    const std::string game = fmt::format(R"({{"password":"sesame","playerids":["{}"]}})", bob.id);
    ask(ann.backend(), &Backend::updateUserData, UserDataUpdate{{{"points", "4"}, {"active_game", game}}});
    ask(ann.backend(), &Backend::updateUserData, UserDataUpdate{.write = {{"diary", "x"}}, .isPublic = false});
    // Ann sees all three entries. Bob loses the private diary, and eve, whom the match does not
    // name, loses the match as well.
    EXPECT_EQ(ask(ann.backend(), &Backend::getUserData, ann.id)->size(), 3U);
    EXPECT_EQ(*ask(bob.backend(), &Backend::getUserData, ann.id), (UserData{{"points", "4"}, {"active_game", game}}));
    EXPECT_EQ(*ask(member("eve").backend(), &Backend::getUserData, ann.id), (UserData{{"points", "4"}}));
}

TEST_P(BackendContract, FriendListsAreOneSided) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    EXPECT_NE(errorOf(ann.backend(), &Backend::addFriend, Identifier::DisplayName, "ann"), 0);
    EXPECT_EQ(errorOf(ann.backend(), &Backend::addFriend, Identifier::DisplayName, "bob"), 0);
    EXPECT_EQ(errorOf(ann.backend(), &Backend::addFriend, Identifier::PlayerId, bob.id), Error::AlreadyFriends);
    EXPECT_EQ(ask(ann.backend(), &Backend::getFriends, true)->at(0).displayName, "bob");
    // Ann's adding bob put nothing on his own list.
    EXPECT_EQ(errorOf(bob.backend(), &Backend::removeFriend, ann.id), Error::NotFriends);
    EXPECT_EQ(errorOf(ann.backend(), &Backend::removeFriend, bob.id), 0);
    EXPECT_TRUE(ask(ann.backend(), &Backend::getFriends, true)->empty());
}

TEST(Backend, NoListIsLongerThanAPlayerCanHoldAndARequestPaysForTheWorkItCauses) {
    constexpr int kFriends = 40;
    constexpr int kRequests = 1000;
    ServiceBed bed;
    ServiceUser& eve = bed.member("eve");
    std::vector<std::string> keys;
    // Removals are bounded too, though they store nothing: 2000 keys are too many for one request
    // and 16 are not.
    for (int i = 0; i < 2000; ++i) keys.push_back(std::to_string(i));
    EXPECT_EQ(bed.errorOf(eve.backend(), &Backend::updateUserData, UserDataUpdate{.remove = keys}),
              Error::LimitExceeded);
    keys.resize(16);
    EXPECT_EQ(bed.errorOf(eve.backend(), &Backend::updateUserData, UserDataUpdate{.remove = keys}), 0);

    for (int i = 0; i < kFriends; ++i)
        bed.ask(eve.backend(), &Backend::addFriend, Identifier::PlayerId, bed.member(fmt::format("friend{}", i)).id);
    // As many pings as questions about a long friends list, which cost the server far more.
    const auto isDroppedFor = [&](const wire::Request::Body& request) {
        // A fresh link for each kind of request. The 1000 requests go out without waiting, and
        // with the login 1001 answers are due unless the server ends the link first.
        RawClient raw{*eve.transport, wire::Channel::Account};
        raw.send(wire::DeviceLogin{backend::DeviceKind::Android, "eve", false});
        for (int i = 0; i < kRequests; ++i) raw.send(request);
        bed.until("every answer or the drop", [&] { return !raw.take() || raw.answers.size() == kRequests + 1; });
        return raw.ended;
    };
    EXPECT_FALSE(isDroppedFor(wire::Ping{}));
    // Each of these goes through 40 friends, 40,000 entries in all, so a limit on the number of
    // requests alone would treat it like a ping.
    EXPECT_TRUE(isDroppedFor(wire::GetFriends{}));
    // The drop ended that link only: eve's own client is still served.
    EXPECT_EQ(bed.ask(eve.backend(), &Backend::getFriends, false)->size(), size_t{kFriends});
}

TEST(Backend, ALoginThatLooksUpAFullListOfFriendsAtOnceIsWithinItsAllowance) {
    constexpr int kMostFriends = 200;
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    std::vector<ServiceUser*> friends;
    std::string list = R"({"friendIDs":[)";
    for (int i = 0; i < kMostFriends; ++i) {
        friends.push_back(&bed.member(fmt::format("friend{}", i)));
        list += fmt::format(R"({}"{}")", i == 0 ? "" : ",", friends.back()->id);
    }
    list += "]}";
    // Each has as many friends, and all that the game keeps about a player, with a match that names ann.
    const std::string match = fmt::format(
        R"({{"matchName":"aB3dE5gH","matchPassword":"iJ7kL9mN","levelID":"Level_3","playerids":["{}","{}"],)"
        R"("playerNames":["ann","friend"],"type":0,"inProgress":true}})",
        ann.id, std::string(16, 'F'));
    for (ServiceUser* other : friends) {
        // Each friend gets the whole list of 200, so every read below returns an answer of full
        // size.
        bed.ask(other->cloud(), &cloud::Cloud::set, cloud::Path{cloud::kConfirmedFriends, other->id}, list);
        const UserData data{{"points", "123456"},
                            {"games_played", "789"},
                            {"profile_pic_name", "ProfilePic12"},
                            {"active_game", match}};
        bed.ask(other->backend(), &Backend::updateUserData, UserDataUpdate{.write = data});
        bed.ask(ann.backend(), &Backend::addFriend, Identifier::PlayerId, other->id);
    }

    // As the game asks when it logs in: the list, and then each friend's data and friends at once.
    int answers = 0;
    int failures = 0;
    const auto count = [&](const auto& result) {
        ++answers;
        failures += result ? 0 : 1;
    };
    // The requests are sent from inside the callback, all before any answer is awaited, so 200
    // friends put 400 requests on the link at once. Both counters outlive them, since the wait
    // below ends only with the last answer.
    ann.backend().getFriends(false, [&](const Result<std::vector<backend::Friend>>& listed) {
        for (const backend::Friend& other : *listed) {
            ann.backend().getUserData(other.playerId, count);
            ann.cloud().read({cloud::kConfirmedFriends, other.playerId}, count);
        }
    });
    bed.until("every answer", [&] { return answers == 2 * kMostFriends; });
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(ann.backend().loggedIn());
}

TEST(Backend, EveryRequestGetsOneAnswerWhenTheLinkBreaksAndTheLoginComesBack) {
    for (const Reach reach : {Reach::Cut, Reach::Silent}) {
        ServiceBed bed;
        ServiceUser& ann = bed.member("ann");
        // Keeps requests on their way for a while, so that the break halfway catches some
        // unanswered.
        ann.link().delay = 100ms;
        // One counter for each request shows both mishaps that a break could cause: 0 for an
        // answer lost and 2 for one given twice.
        std::vector<int> answers(40);
        for (size_t i = 0; i < answers.size(); ++i, bed.step()) {
            if (i == answers.size() / 2) ann.link().reach = reach;
            ann.backend().addCurrency("CN", 1, [&answers, i](const Result<int>&) { ++answers[i]; });
        }
        bed.pass(20s);
        EXPECT_THAT(answers, testing::Each(1));
        EXPECT_FALSE(ann.backend().loggedIn());

        bed.local->start();
        ann.link() = {};
        bed.until("the login", [&] { return ann.backend().loggedIn(); });
        // Merely more than 0, because an error after a break does not tell whether the server had
        // already added the currency.
        EXPECT_GT(bed.ask(ann.backend(), &Backend::getInventory)->currencies.at("CN"), 0);
    }
}

TEST(Backend, GuessingAPasswordIsSlowedFromAnyNumberOfAddresses) {
    ServiceBed bed;
    bed.ask(bed.member("ann").backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret");
    // A new stranger each time, so no single address makes more than one guess and the limit
    // reached must be the account's.
    const auto logIn = [&](const char* password) {
        return bed.errorOf(bed.stranger().backend(), &Backend::loginWithUsername, "ann1", password);
    };
    for (int guess = 0; guess < 30; ++guess) logIn("wrong!");
    EXPECT_EQ(logIn("secret"), Error::TooManyRequests);
    bed.pass(11s);
    EXPECT_EQ(logIn("secret"), 0);
}

TEST(Backend, AStrangerWhoGuessesFromOneAddressDoesNotLockTheOwnerOut) {
    ServiceBed bed;
    bed.ask(bed.member("ann").backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret");
    Backend& stranger = bed.stranger().backend();
    const auto logIn = [&](Backend& from, const char* password) {
        return bed.errorOf(from, &Backend::loginWithUsername, "ann1", password);
    };
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(logIn(stranger, "wrong!"), 1003);
    // The address has spent its ten guesses, and from then on not even the right password gets
    // through from there, while another address still gets in.
    for (int guess = 0; guess < 2; ++guess) EXPECT_EQ(logIn(stranger, "wrong!"), Error::TooManyRequests);
    EXPECT_EQ(logIn(stranger, "secret"), Error::TooManyRequests);
    EXPECT_EQ(logIn(bed.stranger().backend(), "secret"), 0);

    // Going on at the pace that its own allowance allows, one address never wears out the account's.
    for (int minute = 0; minute < 40; ++minute) {
        // One guess a minute is answered as wrong, not as too many, which shows that the address's
        // allowance has come back by then.
        bed.pass(60s);
        EXPECT_EQ(logIn(stranger, "wrong!"), 1003);
    }
    EXPECT_EQ(logIn(bed.stranger().backend(), "secret"), 0);
}

TEST(Backend, StrangersWhoGuessFromManyAddressesDoNotLockTheOwnerOutAtHome) {
    constexpr int kAddresses = 8;
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    bed.ask(ann.backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret");
    std::vector<Backend*> strangers;
    for (int i = 0; i < kAddresses; ++i) strangers.push_back(&bed.stranger().backend());
    const auto logIn = [&](Backend& from, const char* password) {
        return bed.errorOf(from, &Backend::loginWithUsername, "ann1", password);
    };
    // Each address guesses as fast as its own share allows, and together they spend the account's as it comes back.
    for (int guess = 0; guess < 10; ++guess)
        for (Backend* stranger : strangers) logIn(*stranger, "wrong!");
    for (int minute = 0; minute < 10; ++minute) {
        bed.pass(60s);
        for (Backend* stranger : strangers) logIn(*stranger, "wrong!");
        // A newcomer's right password is refused, which proves that the account's share is spent;
        // without that the login from home below would show nothing.
        EXPECT_EQ(logIn(bed.stranger().backend(), "secret"), Error::TooManyRequests);
        // The owner logs in again at home, where ann has logged in before.
        RawClient home{*ann.transport, wire::Channel::Account};
        home.send(wire::PasswordLogin{Identifier::Username, "ann1", "secret"});
        bed.until("the answer", [&] { return !home.take() || !home.answers.empty(); });
        EXPECT_TRUE(home.answerTo<wire::Login>(1)) << minute;
    }
}

TEST(Backend, AFloodOfSignUpsFromManyAddressesWaitsBehindItselfAndKeepsNoLoginWaiting) {
    constexpr int kAddresses = 80;
    constexpr int kSignUpsEach = 30;
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    bed.ask(ann.backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret");
    bed.ask(bed.member("bob").backend(), &Backend::addUsernamePassword, "bob1", "bob@example.org", "secret");

    std::vector<ServiceUser*> flooders;
    for (int address = 0; address < kAddresses; ++address) flooders.push_back(&bed.stranger());
    ServiceUser& bobsNewDevice = bed.stranger();

    // Each sign-up hashes a new password, as many as each address may ask for at once.
    std::deque<RawClient> flood;
    // 80 addresses with 30 sign-ups each put 2400 hashes in front of the two logins, which are
    // sent last on purpose.
    for (int address = 0; address < kAddresses; ++address) {
        RawClient& raw = flood.emplace_back(*flooders[address]->transport, wire::Channel::Account);
        for (int i = 0; i < kSignUpsEach; ++i)
            raw.send(wire::SocialSignIn{fmt::format("flood{}x{}", address, i), "password"});
    }
    // After them, ann at home, where she has logged in before, and bob on a device that he has never used.
    RawClient home{*ann.transport, wire::Channel::Account};
    home.send(wire::PasswordLogin{Identifier::Username, "ann1", "secret"});
    RawClient away{*bobsNewDevice.transport, wire::Channel::Account};
    away.send(wire::PasswordLogin{Identifier::Username, "bob1", "secret"});

    const auto floodServed = [&] {
        size_t served = 0;
        for (RawClient& raw : flood) {
            raw.take();
            served += raw.answers.size();
        }
        return served;
    };
    // The two workers may do one other job beside each login.
    bed.until("ann's answer", [&] { return home.take() && !home.answers.empty(); });
    EXPECT_TRUE(home.answerTo<wire::Login>(1));
    EXPECT_LE(floodServed(), 1U) << "ann waited for sign-ups";
    bed.until("bob's answer", [&] { return away.take() && !away.answers.empty(); });
    EXPECT_TRUE(away.answerTo<wire::Login>(1));
    // 80 turns, one for each address, and the one job that the other worker may have done beside
    // the login: 81 at most.
    EXPECT_LE(floodServed(), size_t{kAddresses} + 1) << "bob waited for more than one turn of each address";

    // Once each address has had its turn, the rest of the flood waits for its share to pay for it.
    const size_t served = floodServed();
    RawClient later{*bed.stranger().transport, wire::Channel::Account};
    later.send(wire::PasswordLogin{Identifier::Username, "bob1", "secret"});
    bed.until("the later answer", [&] { return later.take() && !later.answers.empty(); });
    EXPECT_TRUE(later.answerTo<wire::Login>(1));
    EXPECT_LE(floodServed(), served + 2) << "bob waited for the flood's backlog";
}

TEST(Backend, AnAccountKeepsItsHomesHoweverManyOtherAccountsLogInFromHowManyAddresses) {
    constexpr int kAccounts = 256;
    constexpr int kAddresses = 257;
    ServiceBed bed;
    // Its database in memory, since so many logins would spend most of the time writing a file.
    bed.local.emplace(server::LocalServer::Options{{}, 1}, Resources{}, bed.virtualClock, bed.serverLog);
    ServiceUser& ann = bed.member("ann");
    bed.ask(ann.backend(), &Backend::addUsernamePassword, "ann1", "ann@example.org", "secret");
    bed.pass(1s);

    // Later, accounts of the stranger's own, each with a password, log in again from every one of the addresses.
    std::deque<RawClient> links;
    for (int address = 0; address < kAddresses; ++address)
        links.emplace_back(*bed.stranger().transport, wire::Channel::Account);
    // Also true for a link that has ended, so that a drop ends the wait; the checks after each
    // wait tell the two apart.
    const auto answered = [](RawClient& raw) { return !raw.take() || raw.answers.size() == size_t(raw.lastRequest); };
    std::vector<std::string> tickets;
    for (int account = 0; account < kAccounts; ++account) {
        // There is one link more than there are accounts, so account i is made on link i and the
        // last link makes none.
        RawClient& raw = links[account];
        raw.send(wire::DeviceLogin{DeviceKind::Android, fmt::format("own{}", account), true});
        raw.send(wire::AddPassword{fmt::format("own{}", account), fmt::format("own{}@example.org", account), "pass!!"});
        bed.until("the password", [&] { return answered(raw); });
        ASSERT_TRUE(raw.answerTo<Done>(2));
        // The login is request 1 and the password request 2 on each link, so the ticket is read
        // from the answer to 1.
        tickets.push_back(raw.answerTo<wire::Login>(1)->ticket);
    }
    // 257 links resume 256 accounts each, 65,792 logins in all, so every account is seen from
    // every address.
    for (RawClient& raw : links)
        for (const std::string& ticket : tickets) raw.send(wire::ResumeLogin{ticket});
    bed.until("the logins", [&] { return std::ranges::all_of(links, answered); });
    ASSERT_TRUE(std::ranges::all_of(links, [](const RawClient& raw) { return raw.answerTo<Done>(raw.lastRequest); }));

    // Guesses from a few more addresses wear out the account's share of guesses.
    for (int address = 0; address < 4; ++address) {
        Backend& guesser = bed.stranger().backend();
        for (int guess = 0; guess < 10; ++guess) bed.errorOf(guesser, &Backend::loginWithUsername, "ann1", "wrong!");
    }
    EXPECT_EQ(bed.errorOf(bed.stranger().backend(), &Backend::loginWithUsername, "ann1", "secret"),
              Error::TooManyRequests);
    RawClient home{*ann.transport, wire::Channel::Account};
    // Ann's link uses the address of her first login, which the 256 other accounts must not have
    // pushed out of what is kept for hers.
    home.send(wire::PasswordLogin{Identifier::Username, "ann1", "secret"});
    bed.until("the answer", [&] { return !home.take() || !home.answers.empty(); });
    EXPECT_TRUE(home.answerTo<wire::Login>(1));
}

}  // namespace
}  // namespace varlo::test
