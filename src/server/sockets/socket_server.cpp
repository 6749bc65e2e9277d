// Beast is slow to compile, so the server's use of it stays in this file.
#include "server/sockets/socket_server.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/log.h"
#include "server/accounts/reset_page.h"
#include "server/sockets/census.h"
#include "services/wire/socket_session.h"

namespace varlo::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;

/// For the TLS handshake and the WebSocket upgrade, which take a phone on a slow network a second or two.
constexpr auto kHandshakePatience = 5s;
constexpr auto kTickPeriod = 50ms;
constexpr size_t kLongestForm = 2 << 10;
/// A receiver with this many messages waiting has fallen behind, and gets no unreliable ones.
constexpr size_t kBehind = 64;
/// Waiting to go out, and waiting for the hub.
constexpr size_t kMostQueuedBytes = 1 << 20;
constexpr size_t kBytesToQueueOne = 64;
constexpr unsigned kMostSocketThreads = 4;

/// A thread and the work that waits for it.
struct Loop {
    // An exception thrown by a handler leaves `run()` without stopping the context, so the loop
    // logs it and goes back to the work still queued.
    void start(Log& log) {
        thread = std::jthread{[this, &log] {
            while (!context.stopped()) {
                try {
                    context.run();
                } catch (const std::exception& failure) {
                    log.error("Error: a connection failed inside the server: {}", failure.what());
                }
            }
        }};
    }
    void stop() {
        context.stop();
        if (thread.joinable()) thread.join();
    }

    // One thread runs it, so the handlers of one loop never overlap, and what they alone share
    // needs no lock.
    asio::io_context context{1};
    // Without it `run()` would return, and stop the context, as soon as the loop had nothing to
    // do.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::jthread thread;
};

// Pairs each hub with the context on whose thread it is called. A session keeps a copy of these
// references, because the `Hubs` in `Listener::run` ends with that call.
struct Hubs {
    Hub& rooms;
    asio::io_context& roomsThread;
    AccountHub& accounts;
    asio::io_context& accountsThread;
};

/// One connection, on its socket's thread but for the two calls of a `Peer`.
class Session final : public Peer, public wire::SocketSession<Session> {
public:
    Session(ClientId id, tcp::socket socket, Census::Pass pass, asio::ssl::context& tls, const Hubs& hubs)
        : id_(id),
          pass_(std::move(pass)),
          hubs_(hubs),
          deadline_(socket.get_executor()),
          socket_(std::move(socket), tls) {}

    // Called on the main thread, so even the first step is posted to the socket's own. The
    // constructor could not do this, as `shared_from_this` needs the `shared_ptr` to exist.
    void start() {
        onOwnThread([this] {
            // One deadline covers the handshake, the request and the upgrade. For a page nothing
            // cancels it before `end`, so the page has to be made and written within the same 5
            // seconds.
            deadline_.expires_after(kHandshakePatience);
            deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
                if (!cancelled) self->end("too slow");
            });
            stream().async_handshake(asio::ssl::stream_base::server, then([this] { readRequest(); }));
        });
    }

    // The outbox is touched on the socket's thread alone, so the caller only posts. With 64
    // messages in it, the one being written included, an unreliable message is dropped, while a
    // reliable one is queued until the byte limit ends the session.
    void send(Bytes message, Delivery delivery) override {
        onOwnThread([this, message = std::move(message), delivery] {
            if (ended_ || (delivery == Delivery::Unreliable && outbox_.size() >= kBehind)) return;
            outboxBytes_ += kBytesToQueueOne + message->size();
            if (outboxBytes_ > kMostQueuedBytes) return end("not reading");
            outbox_.push_back(message);
            // A message stays in the outbox until its write is done, so a size of 1 means that no
            // write is under way. Otherwise `writeNext` goes on by itself; a WebSocket stream
            // allows one write at a time.
            if (outbox_.size() == 1) writeNext();
        });
    }

    void close() override {
        onOwnThread([this] { end("dropped"); });
    }

private:
    friend SocketSession;

    beast::ssl_stream<tcp::socket>& stream() { return socket_.next_layer(); }

    // `asio::post` never runs the action inside the call, so a hub that sends does not enter
    // session code on its own thread. `self` keeps the session alive until the action has run,
    // which lets actions use a bare `this`.
    template <class Action>
    void onOwnThread(Action action) {
        asio::post(socket_.get_executor(), [self = shared_from_this(), action = std::move(action)] { action(); });
    }
    template <class Action>
    void onHubThread(Action action) {
        asio::post(*hubThread_, [self = shared_from_this(), action = std::move(action)] { action(); });
    }

    void readRequest() {
        request_.emplace().body_limit(kLongestForm);
        http::async_read(stream(), incoming_, *request_, then([this](size_t) { route(); }));
    }

    void route() {
        const auto& request = request_->get();
        const bool forRooms = request.target() == pathOf(wire::Channel::Rooms);
        hubThread_ = forRooms ? &hubs_.roomsThread : &hubs_.accountsThread;
        if (forRooms) return accept(hubs_.rooms, wire::Channel::Rooms);
        if (request.target() == pathOf(wire::Channel::Account)) return accept(hubs_.accounts, wire::Channel::Account);

        const PageRequest asked{std::string{request.target()}, request.method() == http::verb::post, request.body(),
                                pass_.origin.address};
        onHubThread([this, asked] {
            // The page may come later and on another thread, so it is posted back before the
            // socket is touched. `self` keeps the session alive until then.
            servePage(hubs_.accounts, asked, [self = shared_from_this()](Page page) {
                self->onOwnThread([&session = *self, page = std::move(page)] { session.writePage(page); });
            });
        });
    }

    void writePage(const Page& page) {
        // A member holds the response because `async_write` refers to it until the write is done.
        auto& response = response_.emplace(static_cast<http::status>(page.status), 11, page.html);
        response.set(http::field::content_type, "text/html; charset=utf-8");
        response.set(http::field::cache_control, "no-store");
        response.set("Referrer-Policy", "no-referrer");
        response.set("Content-Security-Policy",
                     "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(stream(), response,
                          then([this](size_t) { stream().async_shutdown(then([this] { end("served"); })); }));
    }

    // `readRequest` has already read the upgrade request, so it is passed in, and the parser has
    // to live until the handler resets it. `hub_` is set here alone: a session that fails earlier
    // was never opened at the hub, and `end` does not report it closed.
    void accept(Hub& hub, wire::Channel channel) {
        socket_.binary(true);
        socket_.auto_fragment(false);
        socket_.read_message_max(longestRequest(channel));
        socket_.async_accept(request_->get(), then([this, &hub] {
                                 deadline_.cancel();
                                 pass_.opening.reset();
                                 request_.reset();
                                 hub_ = &hub;
                                 onHubThread([this] { hub_->opened(id_, shared_from_this(), pass_.origin); });
                                 readNext();
                             }));
    }

    void readNext() {
        incoming_.clear();
        socket_.async_read(incoming_, then([this](size_t length) {
                               // The count goes up here and down on the hub's thread, hence the
                               // atomic. A message of 1000 bytes costs 1064, so 985 of them may
                               // wait (1048040 bytes) and the 986th ends the session.
                               unhandledBytes_ += kBytesToQueueOne + length;
                               if (unhandledBytes_ > kMostQueuedBytes) return end("flooding");
                               hand({static_cast<const char*>(incoming_.data().data()), length});
                               readNext();
                           }));
    }

    void hand(std::string message) {
        onHubThread([this, message = std::move(message)] {
            // Has to take off exactly what `readNext` added, or the count would creep up and end a
            // session that keeps within the limit.
            unhandledBytes_ -= kBytesToQueueOne + message.size();
            hub_->received(id_, message);
        });
    }

    // The message stays at the front while it is written, because the buffer only points at its
    // bytes.
    void writeNext() {
        socket_.async_write(asio::buffer(*outbox_.front()), then([this](size_t) {
                                outboxBytes_ -= kBytesToQueueOne + outbox_.front()->size();
                                outbox_.pop_front();
                                if (!outbox_.empty()) writeNext();
                            }));
    }

    // Several paths can end a session and the first one wins, so the hub hears `closed` at most
    // once, and not at all if it was never given the session. Closing the socket makes a pending
    // read or write finish with an error.
    void end(const std::string& /*reason*/) {
        if (std::exchange(ended_, true)) return;
        error_code ignored;
        stream().next_layer().close(ignored);
        deadline_.cancel();
        pass_.opening.reset();
        if (hub_) onHubThread([this] { hub_->closed(id_); });
    }

    ClientId id_;
    Census::Pass pass_;
    Hubs hubs_;
    Hub* hub_ = nullptr;
    asio::io_context* hubThread_ = nullptr;
    asio::steady_timer deadline_;
    beast::websocket::stream<beast::ssl_stream<tcp::socket>, false> socket_;
    beast::flat_buffer incoming_;
    std::optional<http::request_parser<http::string_body>> request_;
    std::optional<http::response<http::string_body>> response_;
    std::deque<Bytes> outbox_;
    size_t outboxBytes_ = 0;
    std::atomic<size_t> unhandledBytes_ = 0;
};

}  // namespace

class SocketServer::Listener {
public:
    Listener(const Options& options, Log& log) : log_(log), census_(options.mostConnections) {
        tls_.set_options(asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls_.use_certificate_chain_file(options.certificate.chain);
        tls_.use_private_key_file(options.certificate.key, asio::ssl::context::pem);
        listen(options);
    }

    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    // The handlers refer to `hubs` on this stack frame, which holds because they run inside
    // `main_.run()`. The loops start before the first socket is accepted and stop once nothing
    // more is accepted or ticked.
    void run(Hub& rooms, AccountHub& accounts) {
        const Hubs hubs{rooms, roomsLoop_.context, accounts, accountsLoop_.context};
        for (Loop* loop : loops()) loop->start(log_);
        signals_.async_wait([this](error_code, int) { main_.stop(); });
        acceptNext(hubs);
        tick(hubs);
        main_.run();
        for (Loop* loop : loops()) loop->stop();
    }

private:
    std::vector<Loop*> loops() {
        std::vector<Loop*> all{&roomsLoop_, &accountsLoop_};
        for (Loop& loop : socketLoops_) all.push_back(&loop);
        return all;
    }

    // Without an address it tries IPv6 first, and falls back to IPv4 when such a socket cannot be
    // opened. With one, the address decides the protocol and the socket is opened below.
    void listen(const Options& options) {
        error_code error;
        tcp::endpoint endpoint{tcp::v6(), options.port};
        if (!options.listenAddress.empty()) {
            endpoint.address(asio::ip::make_address(options.listenAddress, error));
            if (error) throw std::runtime_error(options.listenAddress + " is not an IP address");
        } else if (acceptor_.open(tcp::v6(), error); error) {
            endpoint = {tcp::v4(), options.port};
        }
        if (!acceptor_.is_open()) acceptor_.open(endpoint.protocol());
        // Lets an IPv6 socket take IPv4 clients as well. Like `reuse_address`, which allows a
        // restart while old connections linger, it has to be set before `bind`.
        if (endpoint.address().is_v6()) acceptor_.set_option(asio::ip::v6_only{false});
        acceptor_.set_option(tcp::acceptor::reuse_address{true});
        if (acceptor_.bind(endpoint, error); error)
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", options.port, error.message()));
        acceptor_.listen();
    }

    // The new socket belongs to a socket loop, but the handler runs on the main thread, so
    // `accepting_` and `lastClient_` need no lock. With 3 loops, clients 1, 2, 3 and 4 go to loops
    // 1, 2, 0 and 1.
    void acceptNext(const Hubs& hubs) {
        const ClientId id = ++lastClient_;
        accepting_ = true;
        acceptor_.async_accept(socketLoops_[id % socketLoops_.size()].context,
                               [this, id, &hubs](error_code error, tcp::socket socket) {
                                   // Out of descriptors, most likely: the next tick tries again.
                                   accepting_ = false;
                                   if (error) return;
                                   welcome(id, std::move(socket), hubs);
                                   acceptNext(hubs);
                               });
    }

    // A client that has already left gives an error here and gets no session. Nor does one that
    // the census does not admit; its socket closes as it goes out of scope.
    void welcome(ClientId id, tcp::socket socket, const Hubs& hubs) {
        error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (!error) socket.set_option(tcp::no_delay{true}, error);
        if (auto pass = error ? std::nullopt : census_.admit(remote.address()))
            std::make_shared<Session>(id, std::move(socket), std::move(*pass), tls_, hubs)->start();
    }

    // Each hub is ticked by a post to its own thread, so a slow one does not delay the other. The
    // next wait is counted from this call, so a late tick shifts those after it.
    void tick(const Hubs& hubs) {
        asio::post(hubs.roomsThread, [&hub = hubs.rooms] { hub.tick(); });
        asio::post(hubs.accountsThread, [&hub = hubs.accounts] { hub.tick(); });
        if (!accepting_) acceptNext(hubs);
        ticker_.expires_after(kTickPeriod);
        ticker_.async_wait([this, &hubs](error_code) { tick(hubs); });
    }

    // Work that waits for a loop holds sessions, so whatever they use is declared before it.
    Log& log_;
    Census census_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    // Half the hardware threads, from 1 to 4: 6 give 3, 16 give 4, and an unknown count, reported
    // as 0, gives 1.
    std::deque<Loop> socketLoops_{std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostSocketThreads)};
    // Destroyed before the socket loops, since work left in a hub's loop can hold the last
    // reference to a session, whose socket and timer need their context.
    Loop roomsLoop_;
    Loop accountsLoop_;
    asio::io_context main_{1};
    asio::signal_set signals_{main_, SIGTERM, SIGINT};
    tcp::acceptor acceptor_{main_};
    asio::steady_timer ticker_{main_};
    ClientId lastClient_ = 0;
    bool accepting_ = false;
};

SocketServer::SocketServer(const Options& options, Log& log) : listener_(std::make_unique<Listener>(options, log)) {}

SocketServer::~SocketServer() = default;

uint16_t SocketServer::port() const {
    return listener_->port();
}

void SocketServer::run(Hub& rooms, AccountHub& accounts) {
    listener_->run(rooms, accounts);
}

}  // namespace varlo::server
