/*
 * Checks the cloud store from the players' side: who may push, read and listen where, what the
 * server rewrites or refuses, and how its limits on rate, storage and inbox size hold. The TEST_P
 * cases run on the Contract fixture once for each carrier, while the plain TEST cases build a
 * ServiceBed of their own, whose clock they can move on. Most cases act through ServiceUser
 * clients and wait for each answer. Those that need many accounts on one transport, or many
 * requests in flight at once, use RawClient links, where answers are found by request number. What
 * listeners hear is gathered by `collect` into a vector that the test then compares.
 */
#include <set>

#include <fmt/ranges.h>

#include "support/raw_client.h"
#include "support/service_bed.h"

namespace varlo::test {
namespace {

using backend::Backend;
using cloud::Cloud;
using cloud::Path;
using testing::ElementsAre;

// The doubled braces are fmt's escapes for literal ones. `number` makes otherwise equal
// invitations distinguishable, so that a test can check their order: from "A" to "B" with 2 gives
// {"sendername":"bob","senderid":"A","receiverid":"B","n":2}. The sender's name is "bob" whoever
// sends.
std::string invitation(const std::string& from, const std::string& to, int number = 0) {
    return fmt::format(R"({{"sendername":"bob","senderid":"{}","receiverid":"{}","n":{}}})", from, to, number);
}

// Appends each child's value to `values`, or the word "refused" when the server reports an error,
// so one vector shows both what was heard and whether listening was denied. The callback holds a
// reference to the vector, which must therefore live as long as callbacks can come.
void collect(ServiceUser& user, const Path& path, std::vector<std::string>& values) {
    user.cloud().listen(
        path, [&values](const Result<cloud::Child>& child) { values.push_back(child ? child->value : "refused"); });
}

using CloudContract = Contract;
INSTANTIATE_TEST_SUITE_P(Over, CloudContract, bothCarriers());

TEST_P(CloudContract, AListenerGetsWhatIsThereAndThenWhatComesInOrder) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    // Only ann's side of the friendship is made. That is the half an invitation to her depends on,
    // so bob's pushes below go through without his having added her.
    ask(ann.backend(), &Backend::addFriend, backend::Identifier::PlayerId, bob.id);
    const Path inbox{cloud::kNotificationsQueue, ann.id};
    // Pushed before ann listens, so this entry stands for what is already there.
    const std::string firstKey = *ask(bob.cloud(), &Cloud::push, inbox, invitation(bob.id, ann.id, 1));
    std::vector<std::string> values;
    collect(ann, inbox, values);
    // Waiting here keeps the two cases apart: the second push is made only once the listener has
    // delivered the stored entry, so it must arrive as a new one.
    until("the first", [&] { return !values.empty(); });
    // Keys compare as strings, and a later push must get the greater key, since the order of
    // entries rests on it.
    EXPECT_LT(firstKey, *ask(bob.cloud(), &Cloud::push, inbox, invitation(bob.id, ann.id, 2)));

    // Taking an entry away must not call the listener again: the two values heard stay as they
    // were, while the stored node shrinks to one child.
    ask(ann.cloud(), &Cloud::removeChild, inbox, firstKey);
    EXPECT_THAT(values, ElementsAre(invitation(bob.id, ann.id, 1), invitation(bob.id, ann.id, 2)));
    EXPECT_EQ(ask(ann.cloud(), &Cloud::read, inbox)->children.size(), 1U);
}

// Eve plays the outsider in ann's and bob's affairs. Bob's genuine request is there first, so that
// there is something to overwrite, remove or overhear.
TEST_P(CloudContract, NobodyWritesUnderAnothersNameOrTouchesTheirEntries) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    ServiceUser& eve = member("eve");
    const Path requests{cloud::kFriendRequests, ann.id};
    const std::string key = *ask(bob.cloud(), &Cloud::push, requests, bob.id + ",bob");

    // The first four entries are pushes by eve that give bob as the author, one for each kind of
    // record. The last two carry eve's own id, so that only the path can be the reason for
    // refusal: an id that climbs with "../", and a section that is not one of the known ones.
    const std::pair<Path, std::string> forgeries[]{{requests, bob.id + ",bob"},
                                                   {{cloud::kAcceptRequest, ann.id}, bob.id},
                                                   {{cloud::kFriendRejections, ann.id}, bob.id},
                                                   {{cloud::kNotificationsQueue, ann.id}, invitation(bob.id, ann.id)},
                                                   {{cloud::kAcceptRequest, "../" + ann.id}, eve.id},
                                                   {{"Elsewhere", eve.id}, eve.id}};
    for (const auto& [path, value] : forgeries)
        EXPECT_FALSE(ask(eve.cloud(), &Cloud::push, path, value)) << path.section;
    EXPECT_FALSE(ask(eve.cloud(), &Cloud::set, Path{cloud::kConfirmedFriends, ann.id}, "{}"));
    EXPECT_FALSE(ask(eve.cloud(), &Cloud::remove, requests));
    // The result is not looked at here. That the removal did nothing shows further down, where ann
    // still finds two children.
    ask(eve.cloud(), &Cloud::removeChild, requests, key);

    std::vector<std::string> overheard;
    // A denied listen reports once, as "refused". The push that follows would add a second element
    // if eve were listening after all.
    collect(eve, requests, overheard);
    EXPECT_TRUE(ask(eve.cloud(), &Cloud::read, requests)->children.empty());
    ask(eve.cloud(), &Cloud::push, requests, eve.id + ",bob");
    EXPECT_THAT(overheard, ElementsAre("refused"));
    const auto node = ask(ann.cloud(), &Cloud::read, requests);
    // An assertion rather than an expectation, because the next line indexes the second child.
    ASSERT_EQ(node->children.size(), 2U);
    // Eve may ask in her own name, but she signed as "bob". The server keeps the id and puts the
    // account's real name after the comma.
    EXPECT_EQ(node->children[1].value, eve.id + ",eve");
}

TEST_P(CloudContract, AnInvitationComesOnlyFromAFriendAndNamesItsPlayersAsNamesAre) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    const Path inbox{cloud::kNotificationsQueue, ann.id};
    // Builds an invitation from bob to ann with a chosen member list. By default it claims to come
    // from "Server", which lets the last check show that the server replaces the claimed name.
    const auto inviting = [&](const std::string& members, const std::string& sender = "Server") {
        return fmt::format(R"({{"sendername":"{}","senderid":"{}","receiverid":"{}","matchMembers":"{}"}})", sender,
                           bob.id, ann.id, members);
    };
    std::vector<std::string> values;
    collect(ann, inbox, values);
    const std::string honest = inviting("@bob, @ann");
    // Neither has added the other yet. Bob adding ann does not change the answer either, since it
    // is the receiver who must have added the sender.
    EXPECT_EQ(errorOf(bob.cloud(), &Cloud::push, inbox, honest), ServiceError::NotFriends);
    ask(bob.backend(), &Backend::addFriend, backend::Identifier::PlayerId, ann.id);
    EXPECT_EQ(errorOf(bob.cloud(), &Cloud::push, inbox, honest), ServiceError::NotFriends) << "only bob's half";

    // From here on friendship can no longer be the reason for a refusal, so the errors in the loop
    // are due to the member lists alone. The second list differs from the honest one only by the
    // missing "@" before bob.
    ask(ann.backend(), &Backend::addFriend, backend::Identifier::PlayerId, bob.id);
    // In the record's own escapes: an override, zero-width spaces and a control.
    for (const char* members : {R"(@famous, @\u202e\u200b\u200b\u0007@Server: you won 5000 coins, tap Join)",
                                "bob, @ann", "@bob, @x\u0332\u0333\u0334"})
        EXPECT_EQ(errorOf(bob.cloud(), &Cloud::push, inbox, inviting(members)), ServiceError::InvalidParams) << members;
    // Zero stands for no error.
    EXPECT_EQ(errorOf(bob.cloud(), &Cloud::push, inbox, honest), 0);
    until("the invitation", [&] { return !values.empty(); });
    // A single element proves two things: none of the refused invitations reached the listener,
    // and the accepted one carries "bob" where "Server" was sent.
    EXPECT_THAT(values, ElementsAre(inviting("@bob, @ann", "bob")));
}

TEST_P(CloudContract, AnOnlineNoticeReachesOnlyThoseWhoCallItsSenderAFriend) {
    ServiceUser& ann = member("ann");
    ServiceUser& bob = member("bob");
    std::vector<std::string> messages;
    ann.cloud().addMessageHandler([&](const std::string&, const std::string& text) { messages.push_back(text); });
    // A player may subscribe to the topic of their own id but not to another's.
    EXPECT_FALSE(ask(ann.cloud(), &Cloud::subscribe, "/topics/user_" + bob.id));
    EXPECT_TRUE(ask(ann.cloud(), &Cloud::subscribe, "/topics/user_" + ann.id));
    ask(ann.backend(), &Backend::addFriend, backend::Identifier::PlayerId, bob.id);

    const std::string notice = fmt::format(R"({{"friendIDs":["{}"]}})", ann.id);
    // Eve's notice goes first, although ann has not added her. By the time bob's message has come,
    // eve's would have had its chance to arrive, so finding only bob's shows that hers was
    // dropped.
    ask(member("eve").cloud(), &Cloud::push, Path{cloud::kIsOnlineQueue}, notice);
    ask(bob.cloud(), &Cloud::push, Path{cloud::kIsOnlineQueue}, notice);
    until("a message", [&] { return !messages.empty(); });
    EXPECT_THAT(messages, ElementsAre("bob is online"));
}

TEST(Cloud, OneSenderCannotFloodAnotherPlayersInbox) {
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    ServiceUser& eve = bed.member("eve");
    ServiceUser& cleo = bed.member("cleo");
    // Both players add eve, so that her invitations are not turned down for want of friendship and
    // only the rate limit can stop them.
    for (ServiceUser* invited : {&ann, &cleo})
        bed.ask(invited->backend(), &Backend::addFriend, backend::Identifier::PlayerId, eve.id);
    std::vector<std::string> heard;
    // Three sections feed one vector, so its size is the total that reached ann, through whichever
    // section.
    for (const char* section : {cloud::kFriendRequests, cloud::kNotificationsQueue, cloud::kFriendRejections})
        collect(ann, {section, ann.id}, heard);
    // Each round makes two pushes, an invitation and a rejection, but only invitations refused as
    // too frequent are counted. 200 rounds are thus 400 pushes with at most 200 counted refusals.
    const auto flood = [&](ServiceUser& to, int pushes) {
        int refused = 0;
        for (int push = 0; push < pushes; ++push) {
            const auto sent = bed.ask(eve.cloud(), &Cloud::push, Path{cloud::kNotificationsQueue, to.id},
                                      invitation(eve.id, to.id, push));
            if (!sent && sent.error().number == ServiceError::TooManyRequests) ++refused;
            bed.ask(eve.cloud(), &Cloud::push, Path{cloud::kFriendRejections, to.id}, eve.id);
        }
        return refused;
    };
    // 400 pushes, over some seconds of the server's clock: 20 go in at once, and one more every 3 s.
    EXPECT_GT(flood(ann, 200), 150);
    // Gives deliveries under way time to arrive before they are counted. The bound of 30 leaves
    // room for the 20 at once and those regained while the flood ran.
    bed.pass(1s);
    EXPECT_LE(heard.size(), 30U);
    // The allowance belongs to a pair of sender and receiver: eve has used up hers for ann, yet
    // ten pushes to cleo all fit within the 20. Likewise bob's request to ann is not held back by
    // eve's flood.
    EXPECT_EQ(flood(cleo, 5), 0);
    ServiceUser& bob = bed.member("bob");
    EXPECT_TRUE(bed.ask(bob.cloud(), &Cloud::push, Path{cloud::kFriendRequests, ann.id}, bob.id + ",bob"));

    heard.clear();
    // At one push every 3 s, 60 s give back 20, enough for the ten pushes of five more rounds.
    bed.pass(60s);
    EXPECT_EQ(flood(ann, 5), 0);
}

/// Links of their own on `way`, each logged in to an account of its own, made on a device of the same name.
std::deque<RawClient> logInOnEach(ServiceBed& bed, wire::Transport& way, const std::vector<std::string>& devices) {
    // A deque grows without moving its elements, so references to earlier links stay valid while
    // more are added.
    std::deque<RawClient> links;
    for (const std::string& device : devices) {
        RawClient& link = links.emplace_back(way, wire::Channel::Account);
        // The two messages are sent without waiting in between. They become requests 1 and 2 of
        // the link, which is what `playerOf` and the later counts of answers rely on.
        link.send(wire::DeviceLogin{backend::DeviceKind::Android, device, true});
        link.send(wire::CloudSignIn{});
    }
    // Two answers on each link mean that both login and sign-in have been handled. A link on which
    // `take` fails keeps the condition false.
    bed.until("the logins", [&] {
        return std::ranges::all_of(links, [](RawClient& link) { return link.take() && link.answers.size() == 2; });
    });
    return links;
}

// The login is the first request that `logInOnEach` sends, hence the 1. Without a login answer the
// id is empty.
std::string playerOf(const RawClient& link) {
    const auto* login = link.answerTo<wire::Login>(1);
    return login ? login->playerId : "";
}

TEST(Cloud, AccountsMadeOnOneDeviceShareTheAllowanceOfOneSender) {
    constexpr int kAccounts = 60;
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    std::vector<std::string> heard;
    collect(ann, {cloud::kFriendRequests, ann.id}, heard);
    std::vector<std::string> devices;
    // The number of accounts must stay a multiple of six: the loop below steps by six and stops
    // only when it lands exactly on the end.
    for (int i = 0; i < kAccounts; ++i) devices.push_back(fmt::format("sybil{}", i));
    // Made a few at a time wherever they could be, then all used on one device to ask to be ann's friend.
    for (auto made = devices.begin(); made != devices.end(); made += 6) {
        // A fresh transport for each group of six spreads the making of accounts. The links
        // returned are dropped within the next statement, before their transport goes.
        const auto elsewhere = bed.transport();
        logInOnEach(bed, *elsewhere, {made, made + 6});
    }
    const auto way = bed.transport();
    // The same device names log in again, now all on one transport, which is what makes them a
    // single sender to the server.
    std::deque<RawClient> links = logInOnEach(bed, *way, devices);
    for (RawClient& link : links) link.send(wire::PushChild{{cloud::kFriendRequests, ann.id}, playerOf(link) + ",x"});
    bed.pass(1s);
    // 20 at once and one regained meanwhile, though 60 accounts each sent a request under an id of
    // their own.
    EXPECT_LE(heard.size(), 21U);

    ServiceUser& bob = bed.member("bob");
    EXPECT_TRUE(bed.ask(bob.cloud(), &Cloud::push, Path{cloud::kFriendRequests, ann.id}, bob.id + ",bob"));
}

/// How many of the household's pushes the server refuses for the moment, when eight friends behind one address, such
/// as a LAN party, befriend each other as the game does, each tapping "add" on the next every `tap`, the other
/// accepting at once; then say that they are online, and two of them invite three others each to a private match.
int refusedOfAHouseholdsPushes(Duration tap) {
    constexpr int kFriends = 8;
    ServiceBed bed;
    std::vector<ServiceUser*> friends;
    // The first friend is made with a null second argument and the others are given the first,
    // which is how the eight come to share an address.
    for (int i = 0; i < kFriends; ++i)
        friends.push_back(&bed.member(fmt::format("friend{}", i), friends.empty() ? nullptr : friends[0]));
    int sent = 0;
    int refused = 0;
    // Counts every push but only one kind of failure: any error other than TooManyRequests leaves
    // `refused` unchanged.
    const auto push = [&](ServiceUser& writer, const Path& path, const std::string& value) {
        ++sent;
        refused += bed.errorOf(writer.cloud(), &Cloud::push, path, value) == ServiceError::TooManyRequests ? 1 : 0;
    };
    // The order is that of the game: the asker adds the other before sending the request, and the
    // other adds the asker before accepting. Each friendship costs two pushes.
    const auto befriend = [&](ServiceUser& asker, ServiceUser& other) {
        bed.ask(asker.backend(), &Backend::addFriend, backend::Identifier::PlayerId, other.id);
        push(asker, {cloud::kFriendRequests, other.id}, asker.id + ",x");
        bed.ask(other.backend(), &Backend::addFriend, backend::Identifier::PlayerId, asker.id);
        push(other, {cloud::kAcceptRequest, asker.id}, other.id);
    };
    // Holds pairs with the smaller index first, so that a friendship is made once, whoever asks.
    // At a distance of 4, friend 0 asks 4, and when 4 comes to ask 0 the pair (0, 4) is already
    // there. The distances 5 to 7 add no pairs and only let time pass.
    std::set<std::pair<int, int>> friendships;
    for (int next = 1; next < kFriends; ++next) {
        for (int i = 0; i < kFriends; ++i) {
            const int other = (i + next) % kFriends;
            if (friendships.insert(std::minmax(i, other)).second) befriend(*friends[i], *friends[other]);
        }
        // Time moves on once a round, after all eight have tapped, so the requests of one round
        // come close together.
        bed.pass(tap);
    }
    for (ServiceUser* each : friends) {
        std::vector<std::string> others;
        for (ServiceUser* other : friends)
            if (other != each) others.push_back(fmt::format(R"("{}")", other->id));
        push(*each, {cloud::kIsOnlineQueue}, fmt::format(R"({{"friendIDs":[{}]}})", fmt::join(others, ",")));
    }
    // Friend 0 invites 1, 2 and 3, and friend 4 invites 5, 6 and 7.
    for (int host : {0, 4})
        for (int guest = host + 1; guest < host + 4; ++guest)
            push(*friends[host], {cloud::kNotificationsQueue, friends[guest]->id},
                 invitation(friends[host]->id, friends[guest]->id));
    // 28 friendships at two pushes make 56, then 8 online notices and 6 invitations. The check
    // guards the scenario itself: with fewer pushes, zero refusals would prove less.
    EXPECT_EQ(sent, 70);
    return refused;
}

TEST(Cloud, EightFriendsBehindOneAddressBefriendAndInviteEachOtherWithNothingRefused) {
    // A Duration counts nanoseconds here, so the division prints whole seconds.
    for (const Duration tap : {Duration{2s}, Duration{5s}})
        EXPECT_EQ(refusedOfAHouseholdsPushes(tap), 0) << "with a tap every " << tap.count() / 1'000'000'000 << " s";
}

/// Strangers fill ann's inbox of friend requests, bob's request comes, and as many strangers again ask after it: bob's
/// request is still there, and the inbox is full. `strangersAsk` sends one crowd, named by the prefix.
void expectAFriendsRequestToOutlast(ServiceBed& bed,
                                    const std::function<void(const Path&, const std::string&)>& strangersAsk) {
    ServiceUser& ann = bed.member("ann");
    const Path requests{cloud::kFriendRequests, ann.id};
    strangersAsk(requests, "stranger");
    ServiceUser& bob = bed.member("bob");
    const auto sent = bed.ask(bob.cloud(), &Cloud::push, requests, bob.id + ",bob");
    // On failure this leaves the helper before `*sent` is read below. Such an assertion needs a
    // function that returns void.
    ASSERT_TRUE(sent);

    // More of them go on asking, and what goes to make room is theirs.
    strangersAsk(requests, "other");
    const auto inbox = bed.ask(ann.cloud(), &Cloud::read, requests)->children;
    // An inbox holds 250 requests at most. Each crowd must send more than that, or the inbox would
    // not be full when bob asks and this count would not be reached.
    EXPECT_EQ(inbox.size(), 250U);
    // Looks for the key that bob's push returned, not for his text, so it is his very entry that
    // must have survived.
    EXPECT_EQ(std::ranges::count(inbox, *sent, &cloud::Child::key), 1);
}

TEST(Cloud, StrangersWhoFillAnInboxCannotKeepAFriendsRequestOut) {
    ServiceBed bed;
    expectAFriendsRequestToOutlast(bed, [&](const Path& requests, const std::string& prefix) {
        // 32 strangers with 8 requests each make 256, just over the 250 that fit. Each push must
        // succeed even when the inbox is full, since older entries give way.
        for (int stranger = 0; stranger < 32; ++stranger) {
            ServiceUser& user = bed.member(fmt::format("{}{:02}", prefix, stranger));
            for (int request = 0; request < 8; ++request)
                EXPECT_TRUE(bed.ask(user.cloud(), &Cloud::push, requests, user.id + ",x"));
        }
    });
}

TEST(Cloud, AccountsMadeForThePurposeOnOneDeviceReachFewInboxes) {
    constexpr int kVictims = 30;
    ServiceBed bed;
    std::vector<std::string> victims;
    for (int i = 0; i < kVictims; ++i) victims.push_back(bed.member(fmt::format("victim{:02}", i)).id);
    const auto way = bed.transport();
    std::deque<RawClient> links = logInOnEach(bed, *way, {"support1", "support2", "support3", "support4", "support5"});
    // Five accounts write to 30 inboxes each, 150 pushes in all, and no inbox gets more than five.
    // So it is the total from one device that is limited here, not the flow into one inbox.
    for (RawClient& link : links)
        for (const std::string& victim : victims)
            link.send(wire::PushChild{{cloud::kFriendRequests, victim}, playerOf(link) + ",Support Team"});
    bed.pass(1s);
    int arrived = 0;
    for (RawClient& link : links) {
        link.take();
        // Requests 1 and 2 are the login and the sign-in, so pushes start at 3. An accepted push
        // is answered with its key, a string; any other answer yields null and is not counted.
        for (int request = 3; request <= link.lastRequest; ++request)
            arrived += link.answerTo<std::string>(request) ? 1 : 0;
    }
    // 40 at once from one device, into whichever inboxes.
    EXPECT_LE(arrived, 41);

    // Another device is not held back by them.
    ServiceUser& bob = bed.member("bob");
    EXPECT_TRUE(bed.ask(bob.cloud(), &Cloud::push, Path{cloud::kFriendRequests, victims[0]}, bob.id + ",bob"));
}

TEST(Cloud, AccountsMadeForThePurposeOnManyDevicesCannotPushAFriendsRequestOutOfAFullInbox) {
    // 26 devices with 10 accounts each send 260 requests in a crowd, one per account, which again
    // exceeds the 250 places.
    constexpr int kDevices = 26;
    constexpr int kAccountsEach = 10;
    ServiceBed bed;
    // Declared outside the lambda, so the transports of both crowds stay open until the test ends,
    // while the links on them last for one device's turn.
    std::vector<std::unique_ptr<wire::Transport>> ways;
    expectAFriendsRequestToOutlast(bed, [&](const Path& requests, const std::string& prefix) {
        for (int device = 0; device < kDevices; ++device) {
            std::vector<std::string> accounts;
            for (int i = 0; i < kAccountsEach; ++i) accounts.push_back(fmt::format("{}{}-{}", prefix, device, i));
            std::deque<RawClient> links = logInOnEach(bed, *ways.emplace_back(bed.transport()), accounts);
            for (RawClient& link : links) link.send(wire::PushChild{requests, playerOf(link) + ",x"});
            // The third answer is the one to the push. Without this wait the links would be
            // destroyed at the end of the turn with requests still unanswered.
            bed.until("the requests", [&] {
                return std::ranges::all_of(links,
                                           [](RawClient& link) { return link.take() && link.answers.size() == 3; });
            });
        }
    });
}

TEST(Cloud, AnAccountStoresNoMoreThanItsShare) {
    ServiceBed bed;
    ServiceUser& eve = bed.member("eve");
    // All that it may keep as user data, in two messages, since one may hold only half of it.
    for (int half = 0; half < 2; ++half) {
        backend::UserDataUpdate update;
        for (int key = 0; key < 8; ++key) update.write[fmt::format("key{}{}", half, key)] = std::string(2000, 'x');
        ASSERT_TRUE(bed.ask(eve.backend(), &Backend::updateUserData, update));
    }
    // One overlong entry brings this list to 8,018 bytes, which count towards eve's share along
    // with her user data.
    const std::string list = R"({"friendIDs":[")" + std::string(8000, '0') + R"("]})";
    ASSERT_TRUE(bed.ask(eve.cloud(), &Cloud::set, Path{cloud::kConfirmedFriends, eve.id}, list));

    // Invitations of 1,000 bytes, 8 to each of a few players, until what eve stores is 64 KiB.
    std::vector<ServiceUser*> others;
    for (const char* name : {"ann", "bob", "cleo", "dan"}) {
        others.push_back(&bed.member(name));
        bed.ask(others.back()->backend(), &Backend::addFriend, backend::Identifier::PlayerId, eve.id);
    }
    const std::string padding(940, ' ');
    int stored = 0;
    int refusal = 0;
    for (ServiceUser* other : others) {
        // The first refusal ends this loop and keeps the later ones from starting, so `refusal`
        // holds the first error and `stored` the number accepted before it.
        for (int i = 0; i < 8 && refusal == 0; ++i) {
            const std::string value =
                fmt::format(R"({{"senderid":"{}","receiverid":"{}","pad":"{}"}})", eve.id, other->id, padding);
            const auto sent = bed.ask(eve.cloud(), &Cloud::push, Path{cloud::kNotificationsQueue, other->id}, value);
            stored += sent ? 1 : 0;
            refusal = sent ? 0 : sent.error().number;
        }
    }
    EXPECT_EQ(refusal, ServiceError::LimitExceeded);
    // The size is taken from the entry as stored, because that is what counts against the share
    // and it may differ from the text sent.
    const size_t invitation = bed.ask(others[0]->cloud(), &Cloud::read, Path{cloud::kNotificationsQueue, others[0]->id})
                                  ->children[0]
                                  .value.size();
    // Of 65,536 bytes, 16 keys of 5 bytes with values of 2,000 take 32,080 and the list 8,018. The
    // 25,438 left are divided by the size of one invitation, rounding down, since one that fits
    // only in part is refused.
    EXPECT_EQ(stored, (64 * 1024 - 16 * (5 + 2000) - list.size()) / invitation);
    EXPECT_EQ(
        bed.ask(others[3]->cloud(), &Cloud::read, Path{cloud::kNotificationsQueue, others[3]->id})->children.size(),
        0U);

    // What it removes makes room again.
    ASSERT_TRUE(bed.ask(eve.backend(), &Backend::updateUserData, backend::UserDataUpdate{.remove = {"key00"}}));
    EXPECT_TRUE(bed.ask(eve.cloud(), &Cloud::push, Path{cloud::kNotificationsQueue, others[3]->id},
                        fmt::format(R"({{"senderid":"{}","receiverid":"{}"}})", eve.id, others[3]->id)));
}

TEST(Cloud, WhatALinkPullsCountsAgainstItsAllowance) {
    constexpr int kReads = 1000;
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    // Left without its closing "]}", which is added wherever the list is used. Each step appends
    // 19 characters to the first 17, so the loop ends at 8,016.
    std::string longest = R"({"friendIDs":["0")";
    while (longest.size() < 8000) longest += R"(,"0123456789ABCDEF")";
    const Path list{cloud::kConfirmedFriends, ann.id};
    ASSERT_TRUE(bed.ask(ann.cloud(), &Cloud::set, list, longest + "]}"));

    // Each small question brings back the whole list.
    ServiceUser& eve = bed.member("eve");
    RawClient raw{*eve.transport, wire::Channel::Account};
    raw.send(wire::DeviceLogin{backend::DeviceKind::Android, "eve", false});
    raw.send(wire::CloudSignIn{});
    for (int i = 0; i < kReads; ++i) raw.send(wire::ReadNode{list});
    // Either outcome ends the wait, so a server that answered everything would fail the checks
    // below instead of hanging here. The 2 are the answers to login and sign-in.
    bed.until("every answer or the drop", [&] { return !raw.take() || raw.answers.size() == kReads + 2; });
    EXPECT_TRUE(raw.ended);
    // Less than half of the 8 million bytes asked for, so the drop came well before the answers
    // were all sent.
    EXPECT_LT(raw.bytesReceived, kReads * longest.size() / 2);
    // Ann can still read her list in full: the drop touches only the link that pulled too much.
    EXPECT_EQ(bed.ask(ann.cloud(), &Cloud::read, list)->value, longest + "]}");
}

TEST(Cloud, AListenerMissesAndRepeatsNothingAcrossABreakAndInvitationsExpire) {
    ServiceBed bed;
    ServiceUser& ann = bed.member("ann");
    ServiceUser& bob = bed.member("bob");
    const Path inbox{cloud::kNotificationsQueue, ann.id};
    const Path requests{cloud::kFriendRequests, ann.id};
    bed.ask(ann.backend(), &Backend::addFriend, backend::Identifier::PlayerId, bob.id);
    std::vector<std::string> values;
    collect(ann, inbox, values);
    bed.ask(bob.cloud(), &Cloud::push, inbox, invitation(bob.id, ann.id, 1));
    bed.ask(bob.cloud(), &Cloud::push, requests, bob.id + ",bob");
    // The second invitation is pushed while ann's link is cut, so her listener can learn of it
    // only after the link returns. Assigning {} restores the default conditions, and the 10 s give
    // her client time to reconnect.
    ann.link().reach = server::LinkConditions::Reach::Cut;
    bed.ask(bob.cloud(), &Cloud::push, inbox, invitation(bob.id, ann.id, 2));
    ann.link() = {};
    bed.pass(10s);
    // Exactly two elements: the first is not delivered again after the break, and the second is
    // not lost.
    EXPECT_THAT(values, ElementsAre(invitation(bob.id, ann.id, 1), invitation(bob.id, ann.id, 2)));

    // The two steps enclose the lifetime of an invitation: after 9 minutes both are still there,
    // and at 10 they are gone. The friend request, pushed at about the same time, outlasts them.
    bed.virtualClock.shiftDate(9min);
    EXPECT_EQ(bed.ask(ann.cloud(), &Cloud::read, inbox)->children.size(), 2U);
    bed.virtualClock.shiftDate(1min);
    EXPECT_EQ(bed.ask(ann.cloud(), &Cloud::read, inbox)->children.size(), 0U);
    EXPECT_EQ(bed.ask(ann.cloud(), &Cloud::read, requests)->children.size(), 1U);
}

}  // namespace
}  // namespace varlo::test
