// Throws mutated messages at both hubs. It fails when the server crashes, fails inside, sends something malformed,
// or does not end a request in exactly one answer.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/temp_folder.h"
#include "server/local_server.h"
#include "services/wire/codec.h"

namespace varlo {
namespace {

using namespace wire;
using backend::DeviceKind;
using backend::Identifier;
using rooms::Value;

// Even indices talk to the rooms and odd ones to the accounts, four of each, few enough to keep
// meeting one another.
constexpr int kClients = 8;

// Builds one request of each kind listed, from which the caller picks. The upper bound of
// integer() is exclusive, so there are just two room names, "0" and "1", and clients often land in
// the same room.
std::vector<Request::Body> roomRequests(Random& random) {
    const std::string room = std::to_string(random.integer(0, 2));
    const rooms::EventOptions options{random.integer(0, 2) == 0, static_cast<rooms::Caching>(random.integer(0, 3))};
    return {ListRooms{"a"},
            CreateRoom{{room, "a", 3, true, true, {{"type", "b"}}, {"type"}}},
            JoinRoom{room, "c"},
            JoinRandomRoom{"a", {{"type", "b"}}, 3},
            LeaveRoom{},
            RoomAccess{random.integer(0, 4) > 0, true},
            DropPlayer{random.integer(0, 6)},
            RaiseEvent{2, Value::List{1, 2.5f, "d", Value::Floats{1, 2}}, options},
            RaiseEvent{3, Value::Ints{1}, {.targets = {1, 2}}}};
}

// Takes the player ids of the sender and of a randomly picked client, which may be the sender
// itself. Either is empty while its client has not logged in.
std::vector<Request::Body> accountRequests(Random& random, const std::string& own, const std::string& other) {
    using namespace cloud;
    const std::array sections{kFriendRequests, kAcceptRequest, kFriendRejections, kConfirmedFriends,
                              kNotificationsQueue};
    const Path path{random.pick(sections), random.integer(0, 2) == 0 ? own : other};
    // Doubled braces are fmt's escape for single ones. With the ids A and B the text begins
    // {"senderid":"A","receiverid":"B".
    const std::string record =
        fmt::format(R"({{"senderid":"{0}","receiverid":"{1}","friendIDs":["{1}"],"playerids":["{1}"]}})", own, other);
    const std::string value = random.pick(std::array{own, own + ",name", record});
    return {PasswordLogin{Identifier::Username, other, "secret"},
            SocialLogin{"a"},
            ResumeLogin{"a"},
            SocialSignIn{own, "secret"},
            LinkDevice{DeviceKind::Custom, other, true},
            LinkSocial{"a", true},
            UnlinkSocial{},
            AddPassword{own, own + "@a.org", "secret"},
            SendRecoveryEmail{own + "@a.org"},
            GetAccountInfo{Identifier::PlayerId, other},
            SetDisplayName{other},
            GetUserData{other},
            UpdateUserData{{{{"active_game", record}}, {"points"}}},
            GetInventory{},
            AddCurrency{"CN", random.integer(0, 1 << 30)},
            Buy{{"Cat", "CN", 30, "1.0.2"}, "order"},
            GetFriends{},
            AddFriend{Identifier::PlayerId, other},
            RemoveFriend{other},
            ReadNode{path},
            SetNode{path, value},
            PushChild{path, value},
            PushChild{{kIsOnlineQueue}, record},
            RemoveChild{path, "1"},
            RemoveNode{path},
            Listen{path},
            Subscribe{"/topics/user_" + own}};
}

// Needs at least one byte, as the position is drawn from 0 to size - 1. Half of the draws, 4 to 7,
// fall to the default and flip a single bit, which leaves the message closest to a valid one.
void mutate(std::string& bytes, Random& random) {
    const int at = random.integer(0, static_cast<int>(bytes.size()));
    const auto anyByte = static_cast<char>(random.bits());
    switch (random.integer(0, 8)) {
        case 0:
            // A count that runs past the end is cut off by erase.
            bytes.erase(at, random.integer(1, 8));
            break;
        case 1:
            bytes.insert(at, random.integer(1, 300), anyByte);
            break;
        case 2:
            // Repeats the tail from an earlier point: "abcd" with at = 2 and a start of 1 becomes
            // "abbcdcd".
            bytes.insert(at, bytes.substr(random.integer(0, at + 1)));
            break;
        case 3:
            bytes[at] = anyByte;
            break;
        default:
            bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.integer(0, 7));
    }
}

// A null link means that the client has to connect before it can send. The player id outlives a
// dropped link, until the next login replaces it.
struct Client {
    Channel channel;
    std::unique_ptr<Link> link;
    std::string playerId;
};

class Fuzzer {
public:
    // The seed feeds both the choice of messages and the server, and time comes from a virtual
    // clock, so a failing run can be repeated from its seed.
    explicit Fuzzer(uint64_t seed) : random_(seed), server_({folder_.path(), seed}, Resources{}, clock_, log_) {
        // A failure inside the server shows as an error in the log; it is kept here until
        // exchange() checks it after the next message.
        log_.listen([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) fault_ = line;
        });
        for (int i = 0; i < kClients; ++i) clients_.push_back({i % 2 == 0 ? Channel::Rooms : Channel::Account});
    }

    void round() {
        // Virtual time, so timeouts pass without waiting: 20,000 rounds make 1,000 seconds.
        clock_.advance(std::chrono::milliseconds{50});
        const int index = random_.integer(0, kClients);
        Client& client = clients_[index];
        // The first round of a client, and the one after it was dropped, goes into connecting.
        if (!client.link) return connect(client, index);
        // Now and then a request meant for the other channel.
        const bool forRooms = (client.channel == Channel::Rooms) == (random_.integer(0, 20) > 0);
        const auto bodies = forRooms ? roomRequests(random_)
                                     : accountRequests(random_, client.playerId, random_.pick(clients_).playerId);
        std::string bytes = encode(Request{1, random_.pick(bodies)});
        // Draws from -2 to 2, so three messages in five go out intact and the rest are changed
        // once or twice. Checked before each change, because an erasure can leave nothing.
        for (int n = random_.integer(-2, 3); n > 0 && !bytes.empty(); --n) mutate(bytes, random_);
        exchange(client, bytes);
    }

    // The first two count answers, the third ended links; main prints them, which shows whether
    // the messages got past the first checks.
    long granted = 0;
    long refused = 0;
    long dropped = 0;

private:
    void connect(Client& client, int index) {
        client.link = server::MemoryTransport{server_}.open(client.channel);
        if (client.channel == Channel::Rooms) return exchange(client, encode(Request{1, Hello{"1"}}));
        // The index serves as the device's id, so a client that reconnects logs in as the same
        // device.
        exchange(client, encode(Request{1, DeviceLogin{DeviceKind::IOS, std::to_string(index), true}}));
        exchange(client, encode(Request{1, CloudSignIn{}}));
    }

    // Sends one message and judges what comes back. The bytes are decoded here as well, since a
    // mutation may have changed the request's id or made it unreadable, and that decides which
    // answer is due.
    void exchange(Client& client, const std::string& bytes) {
        const auto check = [&](bool holds, std::string_view problem) {
            if (holds) return;
            const std::vector<unsigned char> shown{bytes.begin(), bytes.end()};
            // Puts the message into the error as hexadecimal, as it may hold bytes that cannot be
            // printed.
            throw std::runtime_error(fmt::format("{}, after the message {:02x}", problem, fmt::join(shown, "")));
        };
        client.link->send(bytes);
        const Arrivals arrivals = client.link->take();
        const auto request = decodeRequest(bytes);
        // One of a kind that this version does not know is refused, not dropped.
        const std::optional<int> id = request ? std::optional{request->id} : idOfUnknownRequest(bytes);
        int answers = 0;
        for (const std::string& message : arrivals.messages) {
            const auto response = decodeResponse(message);
            check(response.has_value(), "a malformed response");
            // Id 0 marks a message that answers no request, such as news of what another client
            // did.
            if (response->id == 0) continue;
            ++answers;
            ++(std::holds_alternative<ServiceError>(response->body) ? refused : granted);
            if (const auto* login = std::get_if<Login>(&response->body)) client.playerId = login->playerId;
        }
        check(fault_.empty(), fault_);
        // While the link stays open the message must have had a readable id, with one answer due
        // for an id other than 0 and none for 0. An unreadable message therefore has to end the
        // link.
        if (!arrivals.ended) return check(id && answers == (*id != 0), "not exactly one answer");
        ++dropped;
        // Makes the next round of this client connect again.
        client.link.reset();
    }

    // Members are built in this order and destroyed in reverse: the server uses the folder, clock
    // and log above it, the log's listener writes to fault_, and the links in clients_ close
    // before the server goes.
    Random random_;
    TempFolder folder_;
    VirtualClock clock_;
    std::string fault_;
    Log log_;
    server::LocalServer server_;
    std::vector<Client> clients_;
};

}  // namespace
}  // namespace varlo

int main(int count, char** arguments) {
    try {
        uint64_t seed = 1;
        long rounds = 20'000;
        CLI::App program{"Fuzzes the server's handling of messages.", "varlo-fuzz"};
        program.add_option("--seed", seed)->capture_default_str();
        program.add_option("--rounds", rounds)->capture_default_str();
        // Returns from main by itself on --help or a wrong option.
        CLI11_PARSE(program, count, arguments);

        varlo::Fuzzer fuzzer{seed};
        for (long round = 0; round < rounds; ++round) fuzzer.round();
        fmt::print("granted {}\nrefused {}\ndropped {}\n", fuzzer.granted, fuzzer.refused, fuzzer.dropped);
        return 0;
    } catch (const std::exception& error) {
        // Reached when a check fails, so the exit code tells a failed run from a finished one.
        fmt::print(stderr, "varlo-fuzz: {}\n", error.what());
        return 1;
    }
}
