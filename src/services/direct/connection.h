#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/direct/match_maker.h"

namespace varlo::direct {

/// Listens on this machine only, and admits those who show the access token while there are seats. It works, and
/// calls back, only inside `poll`.
class Server {
public:
    /// Port 0 is any free one. Throws when the port cannot be had.
    explicit Server(int port);
    ~Server();

    int port() const;
    /// Nobody is admitted before this. The host has one of the seats.
    void registerMatch(const MatchInfo& match);
    int guestCount() const;
    void poll();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

class Client {
public:
    Client();
    ~Client();

    void connect(const MatchInfo& match);
    void poll();

    /// The connect message: the server has admitted this client.
    std::function<void()> onConnected;
    /// It was refused, or the server has gone.
    std::function<void()> onClosed;

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

}  // namespace varlo::direct
