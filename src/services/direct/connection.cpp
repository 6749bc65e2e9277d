/*
 * Lets a host admit guests over TCP on the loopback address, and a guest connect to it. The guest
 * sends the access token as its first bytes, and the server answers an admitted one with a single
 * welcome byte or closes the socket. After that neither side sends anything, so a socket that
 * turns readable means that the other end has gone. All handlers run inside `poll`.
 */
#include "services/direct/connection.h"

#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <sodium.h>

namespace varlo::direct {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

constexpr char kWelcome = 1;

tcp::endpoint onThisMachine(int port) {
    return {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)};
}

}  // namespace

struct Server::Sockets {
    struct Guest {
        tcp::socket socket;
        // Started when the guest is accepted: one that has not sent a whole token in five seconds
        // is cut off.
        asio::steady_timer patience;
        std::string received;
    };

    explicit Sockets(int port) : acceptor(io, onThisMachine(port)) {}

    void accept() {
        acceptor.async_accept([this](const Error& error, tcp::socket socket) {
            if (error) return;
            greet(std::make_shared<Guest>(std::move(socket), asio::steady_timer{io, std::chrono::seconds{5}}));
            accept();
        });
    }

    void greet(const std::shared_ptr<Guest>& guest) {
        guest->patience.async_wait([guest](const Error& cancelled) {
            // Closing the socket fails the pending read, whose handler then lets go of the guest.
            if (!cancelled) guest->socket.close();
        });
        // The read ends only when the buffer is full, so its size sets how many bytes to wait for.
        guest->received.resize(match.accessToken.size());
        asio::async_read(guest->socket, asio::buffer(guest->received), [this, guest](const Error& error, size_t count) {
            guest->patience.cancel();
            // Without an error `count` is the whole token's length. `sodium_memcmp` takes the same
            // time wherever the first difference lies.
            const bool invited = !error && sodium_memcmp(guest->received.data(), match.accessToken.data(), count) == 0;
            // The host's seat is the one added: with 4 seats a third guest passes, as 2 + 1 < 4,
            // and a fourth does not. A guest not seated loses its last reference here, which
            // closes its socket.
            if (invited && guests + 1 < match.seats) seat(guest);
        });
    }

    void seat(const std::shared_ptr<Guest>& guest) {
        ++guests;
        asio::async_write(guest->socket, asio::buffer(&kWelcome, 1), [guest](const Error&, size_t) {});
        // The handler's reference is what keeps the guest's socket open while it is seated.
        guest->socket.async_wait(tcp::socket::wait_read, [this, guest](const Error&) { --guests; });
    }

    // Declared first, so that it is there before the acceptor and outlives it.
    asio::io_context io;
    tcp::acceptor acceptor;
    MatchInfo match;
    int guests = 0;
};

Server::Server(int port) : sockets_(std::make_unique<Sockets>(port)) {}

Server::~Server() = default;

int Server::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

void Server::registerMatch(const MatchInfo& match) {
    sockets_->match = match;
    sockets_->accept();
}

int Server::guestCount() const {
    return sockets_->guests;
}

void Server::poll() {
    // A context that has run out of work stays stopped, and would run no later handlers without
    // this.
    sockets_->io.restart();
    sockets_->io.poll();
}

struct Client::Socket {
    asio::io_context io;
    tcp::socket socket{io};
    std::string token;
    char received = 0;
};

Client::Client() : socket_(std::make_unique<Socket>()) {}

Client::~Client() = default;

void Client::connect(const MatchInfo& match) {
    const auto closed = [this](const Error& = {}) {
        if (onClosed) onClosed();
    };
    const auto answered = [this, closed](const Error& error, size_t) {
        if (error || socket_->received != kWelcome) return closed();
        if (onConnected) onConnected();
        socket_->socket.async_wait(tcp::socket::wait_read, closed);
    };
    // Kept in the member because the write finishes after `connect` has returned, when `match` may
    // be gone.
    socket_->token = match.accessToken;
    socket_->socket.async_connect(onThisMachine(match.port), [this, closed, answered](const Error& error) {
        if (error) return closed();
        asio::async_write(socket_->socket, asio::buffer(socket_->token), [](const Error&, size_t) {});
        asio::async_read(socket_->socket, asio::buffer(&socket_->received, 1), answered);
    });
}

void Client::poll() {
    socket_->io.restart();
    socket_->io.poll();
}

}  // namespace varlo::direct
