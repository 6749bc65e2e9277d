#include "server/rooms/room_hub.h"

#include <regex>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "server/sockets/census.h"
#include "services/wire/codec.h"

namespace varlo::test {
namespace {

using namespace std::chrono_literals;
using server::ClientId;

struct Silent final : server::Peer {
    void send(server::Bytes, server::Delivery) override {}
    void close() override {}
};

/// The room hub without a network in front of it, and every line that it logs.
struct RoomBed {
    RoomBed() {
        log.listen([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }

    ClientId open(const std::string& address) {
        hub.opened(++lastClient, std::make_shared<Silent>(), server::originOf(boost::asio::ip::make_address(address)));
        return lastClient;
    }
    void send(ClientId client, wire::Request::Body body) {
        hub.received(client, wire::encode(wire::Request{1, std::move(body)}));
    }
    ClientId player(const std::string& address) {
        const ClientId client = open(address);
        send(client, wire::Hello{"1.0"});
        return client;
    }
    size_t bytesLogged() const {
        size_t bytes = 0;
        for (const std::string& line : lines) bytes += line.size() + 1;
        return bytes;
    }
    int64_t linesWith(const std::string& text) const {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    /// What the lines that count what was left out of the address's say, together.
    int64_t leftOut(const std::string& address) const {
        const std::regex count{"Left out ([0-9]+) lines? about " + address + ","};
        int64_t total = 0;
        std::smatch found;
        for (const std::string& line : lines)
            if (std::regex_search(line, found, count)) total += std::stoll(found[1]);
        return total;
    }

    server::Secrets secrets{1};
    VirtualClock clock;
    Log log;
    std::vector<std::string> lines;
    server::RoomHub hub{1000, secrets, clock, log};
    ClientId lastClient = 0;
};

constexpr const char* kFlooder = "203.0.113.7";
constexpr const char* kNewcomer = "198.51.100.9";

TEST(RoomHub, OneAddressThatOpensAndLeavesRoomsWithinItsAllowanceWritesAFewLinesAndTheirCount) {
    RoomBed bed;
    std::vector<ClientId> places;
    for (int i = 0; i < 16; ++i) places.push_back(bed.player(kFlooder));
    int rooms = 0;
    for (int millisecond = 0; millisecond < 30'000; ++millisecond) {
        for (int each = 0; each < 3; ++each) {
            const ClientId place = places[rooms++ % places.size()];
            bed.send(place, wire::CreateRoom{{.seats = 4}});
            bed.send(place, wire::LeaveRoom{});
        }
        if (millisecond == 15'000) bed.send(bed.player(kNewcomer), wire::CreateRoom{{.seats = 2}});
        bed.clock.advance(1ms);
        if (millisecond % 100 == 0) bed.hub.tick();
    }
    // The places fall silent and are dropped, and the count of those left out is written 10 s later.
    for (int wait = 0; wait < 2; ++wait) {
        bed.clock.advance(10s);
        bed.hub.tick();
    }

    // 100 lines, and one more every 10 s, each with the count of what came before it.
    const int64_t written = bed.linesWith(kFlooder) - bed.linesWith("Left out");
    EXPECT_LE(written, 104);
    EXPECT_LT(bed.bytesLogged(), 16U << 10);
    // Each room opened and closed, and each place dropped once it fell silent at the end.
    EXPECT_EQ(written + bed.leftOut(kFlooder), 2 * rooms + std::ssize(places));
    // What another address does is written: its first sight is never left out.
    EXPECT_EQ(bed.linesWith("seats for " + std::string{kNewcomer}), 1);
}

TEST(RoomHub, LinksOfOneAddressDroppedForWhatTheySentWriteAFewLinesAndTheirCount) {
    constexpr int kLinks = 20'000;
    RoomBed bed;
    for (int link = 0; link < kLinks; ++link) {
        bed.hub.received(bed.open(kFlooder), "not a message");
        bed.clock.advance(1ms);
        if (link % 100 == 0) bed.hub.tick();
    }
    bed.hub.received(bed.open(kNewcomer), "not a message");
    bed.clock.advance(10s);
    bed.hub.tick();

    const int64_t written = bed.linesWith("Dropped a client at " + std::string{kFlooder});
    EXPECT_LE(written, 103);
    EXPECT_EQ(written + bed.leftOut(kFlooder), kLinks);
    EXPECT_EQ(bed.linesWith("Dropped a client at " + std::string{kNewcomer}), 1);
}

}  // namespace
}  // namespace varlo::test
