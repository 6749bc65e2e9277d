/*
 * Runs one server with any number of clients and drives them from the test's own loop, so that a
 * test reads as a plain sequence of steps. Users are added by `stranger`, `guest` or `member`,
 * each with its own transport to the same server. Nothing reaches a user until `step` moves time
 * on and delivers to all of them; `pass`, `until`, `hear` and `awaited` are loops over it. Room
 * notices gather as words in the user's `heard`, while the answers to single calls come back
 * through `ask`.
 */
#pragma once

#include <deque>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/temp_folder.h"
#include "server/local_server.h"
#include "services/backend/backend.h"
#include "services/clients.h"
#include "services/cloud/cloud.h"
#include "services/rooms/room_service.h"
#include "services/social/social_network.h"
#include "services/wire/tls_transport.h"
#include "spawn/server_process.h"

namespace varlo::test {

using namespace std::chrono_literals;

enum class Carrier { Memory, Tls };

// GoogleTest finds this through the namespace of `Carrier` when it prints a test's parameter, so
// it has to stay beside the enum.
inline void PrintTo(Carrier carrier, std::ostream* out) {
    *out << (carrier == Carrier::Memory ? "Memory" : "Tls");
}

/// The clients of one device, with a note of every room notice in words.
struct ServiceUser final : Referable, rooms::RoomListener {
    // The log and the clock go into the context before the clients are built from it. The listener
    // comes last, since `rooms()` looks in the context for a service that is not there before.
    ServiceUser(std::unique_ptr<wire::Transport> way, const Clock& clock) : transport(std::move(way)) {
        // Lines are joined with nothing between them, so search `logged` for a piece of text and
        // do not split it.
        log.listen([this](Log::Level, std::string_view line) { logged += line; });
        context.provide(log);
        context.provide(clock);
        clients.emplace(context, *transport);
        rooms().addListener(*this, *this);
    }

    rooms::RoomService& rooms() const { return context.get<rooms::RoomService>(); }
    backend::Backend& backend() const { return context.get<backend::Backend>(); }
    cloud::Cloud& cloud() const { return context.get<cloud::Cloud>(); }
    server::LinkConditions& link() const { return memoryTransport().conditions(); }
    // Throws `std::bad_cast` on a bed that runs over TLS, so this, `link` and `strangerBeside` are
    // for the memory carrier alone.
    server::MemoryTransport& memoryTransport() const { return dynamic_cast<server::MemoryTransport&>(*transport); }

    void onConnectedToMaster() override { heard.emplace_back("master"); }
    void onConnectFailed() override { heard.emplace_back("connect failed"); }
    void onConnectionLost() override { heard.emplace_back("lost"); }
    void onServiceFull(const std::string& /*reason*/) override { heard.emplace_back("full"); }
    void onDisconnected() override { heard.emplace_back("disconnected"); }
    void onJoinedLobby() override { heard.emplace_back("lobby"); }
    void onCreateRoomFailed(rooms::RequestId) override { heard.emplace_back("create failed"); }
    void onJoinedRoom(rooms::RequestId) override { heard.emplace_back("joined"); }
    void onJoinRoomFailed(rooms::RequestId) override { heard.emplace_back("join failed"); }
    void onJoinRandomFailed(rooms::RequestId) override { heard.emplace_back("random failed"); }
    void onLeftRoom() override { heard.emplace_back("left"); }
    void onRoomPropertiesChanged() override { heard.emplace_back("changed"); }
    void onPlayerLeft(int player) override { heard.push_back(fmt::format("{} left", player)); }
    void onMasterSwitched(int player) override { heard.push_back(fmt::format("{} is master", player)); }
    void onEvent(uint8_t code, const rooms::Value& content, int sender) override {
        // The words leave out the content, which goes to `contents` in the same order. `hear`
        // removes from `heard` only, so `contents` keeps every event since the user was made.
        heard.push_back(fmt::format("event {} from {}", code, sender));
        contents.push_back(content);
    }

    // Filled by `member` alone; empty for strangers and guests.
    std::string id;
    std::vector<std::string> heard;
    std::vector<rooms::Value> contents;
    std::string logged;
    Log log;
    // Declared before `clients`, which refer to it, so that it is destroyed after them.
    std::unique_ptr<wire::Transport> transport;
    Context context;
    std::optional<ServiceClients> clients;
};

/// A server and its users: inside this process on a virtual clock, or a real `varlo-server` over TLS.
struct ServiceBed {
    // Fills exactly one of `local` and `process`; the other methods test `local` to know which bed
    // they are on. The arguments matter only to the separate process.
    explicit ServiceBed(Carrier carrier = Carrier::Memory, const std::vector<std::string>& arguments = {}) {
        if (carrier == Carrier::Tls) {
            process.emplace(folder.path(), arguments);
        } else {
            local.emplace(server::LocalServer::Options{folder.path(), 1}, Resources{}, virtualClock, serverLog);
        }
    }

    // The cast gives both branches the common type `const Clock&`; the two clock classes alone
    // would not agree on one.
    const Clock& clock() const { return local ? static_cast<const Clock&>(virtualClock) : systemClock; }
    std::unique_ptr<wire::Transport> transport() {
        if (local) return std::make_unique<server::MemoryTransport>(*local);
        return std::make_unique<wire::TlsTransport>(process->address());
    }
    // Neither connected nor signed in. The reference stays good when more users are added, because
    // a deque does not move its elements as it grows at the end.
    ServiceUser& stranger() { return users.emplace_back(transport(), clock()); }
    /// On a device behind the address of `neighbour`'s.
    ServiceUser& strangerBeside(const ServiceUser& neighbour) {
        return users.emplace_back(server::MemoryTransport::beside(neighbour.memoryTransport()), clock());
    }

    /// Connected to the room service.
    ServiceUser& guest(std::string_view version = "1") {
        // The "master" notice is taken out of `heard` here, so a test does not meet it again.
        ServiceUser& user = stranger();
        user.rooms().connect(version);
        hear(user, "master");
        return user;
    }

    void step() {
        // In memory 20 ms pass without any real waiting, so `pass(1s)` is 50 steps. The real
        // server runs on real time, so there the loop only sleeps briefly between deliveries.
        if (local) virtualClock.advance(20ms);
        if (!local) std::this_thread::sleep_for(1ms);
        // A callback that runs in here must not add a user, as that would invalidate the iterators
        // of this loop.
        for (ServiceUser& user : users) user.clients->deliver();
    }
    void pass(Duration time) {
        for (const Duration end = clock().elapsed() + time; clock().elapsed() < end;) step();
    }
    // Patience is counted on the bed's own clock: in memory 60 s are 3000 steps. `done` is asked
    // before the first step and again before giving up, so what already holds costs no time and
    // what comes with the last step still counts.
    void until(std::string_view what, const std::function<bool()>& done, Duration patience = 60s) {
        for (const Duration end = clock().elapsed() + patience; !done(); step())
            if (clock().elapsed() > end) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }

    /// Waits for that room notice, and returns all up to it, which are then forgotten.
    std::vector<std::string> hear(ServiceUser& user, const std::string& notice, Duration patience = 60s) {
        until(
            notice, [&] { return std::ranges::count(user.heard, notice) > 0; }, patience);
        // With "lobby", "joined", "changed" heard, waiting for "joined" returns the first two and
        // leaves "changed" for the next call. The search cannot fail, since `until` has just seen
        // the notice.
        const auto end = std::ranges::find(user.heard, notice) + 1;
        std::vector<std::string> notices{user.heard.begin(), end};
        user.heard.erase(user.heard.begin(), end);
        return notices;
    }

    /// Calls an operation whose last parameter is its reply, and waits for that.
    template <class Service, class... Parameters, class... Arguments>
    auto ask(Service& service, void (Service::*operation)(Parameters...), const Arguments&... arguments) {
        // The parameter that follows the given arguments is the reply: with three arguments it is
        // element 3. The empty value made of its type only lets `awaited` deduce `T`.
        return awaited(std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>{},
                       [&](auto reply) { (service.*operation)(arguments..., reply); });
    }
    /// The same for its error number alone, 0 for a success.
    template <class... Arguments>
    int errorOf(Arguments&&... arguments) {
        const auto result = ask(arguments...);
        return result ? 0 : result.error().number;
    }

    template <class T, class Call>
    Result<T> awaited(const Reply<T>&, Call call) {
        // Shared with the callback, because `until` may throw while the service still holds it; a
        // late answer then writes to an object that is still alive.
        const auto answer = std::make_shared<std::optional<Result<T>>>();
        call([answer](const Result<T>& result) {
            EXPECT_FALSE(*answer) << "a second answer";
            *answer = result;
        });
        // An answer has to come from a later delivery, so a client that replies before its call
        // has returned fails the test.
        EXPECT_FALSE(*answer) << "an answer inside the call";
        until("an answer", [&] { return answer->has_value(); });
        return **answer;
    }

    /// Signed in to the cloud and logged in on the device `name`, which is also the display name; behind the address
    /// of `neighbour`'s when one is given.
    ServiceUser& member(const std::string& name, const ServiceUser* neighbour = nullptr) {
        ServiceUser& user = neighbour ? strangerBeside(*neighbour) : stranger();
        // This is not waited for by itself, unlike the login and the display name below.
        user.cloud().signInAnonymously({});
        user.id = *ask(user.backend(), &backend::Backend::loginWithDevice, backend::DeviceKind::Android, name, true);
        ask(user.backend(), &backend::Backend::setDisplayName, name);
        return user;
    }

    // The order matters: the server uses the folder, the clock and the log above it, and the
    // users, declared last, are destroyed first, while their server still exists.
    TempFolder folder;
    VirtualClock virtualClock;
    SystemClock systemClock;
    Log serverLog;
    std::optional<server::LocalServer> local;
    std::optional<spawn::ServerProcess> process;
    std::deque<ServiceUser> users;
};

/// What a client promises holds whatever carries its messages.
struct Contract : testing::TestWithParam<Carrier>, ServiceBed {
    // GoogleTest sets the parameter before it builds the fixture, so it can be read this early.
    Contract() : ServiceBed(GetParam()) {}
};

inline auto bothCarriers() {
    return testing::Values(Carrier::Memory, Carrier::Tls);
}

}  // namespace varlo::test
