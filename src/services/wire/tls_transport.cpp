// Beast is slow to compile, so the client's use of it stays in this file.
#include "services/wire/tls_transport.h"

#include <deque>
#include <future>
#include <mutex>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "services/wire/socket_session.h"

namespace varlo::wire {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;

// One deadline for everything from looking up the host to the end of the WebSocket handshake.
constexpr auto kConnectPatience = 5s;
constexpr auto kClosePatience = 1s;
constexpr size_t kLongestResponse = 1 << 20;
// What may wait between two calls of `take`, 16 MiB with the overhead that `keep` adds.
constexpr size_t kMostWaitingBytes = 16 << 20;

/// One link's socket. `take` is for the main thread, and all the rest for the network's.
class Session : public SocketSession<Session> {
public:
    Session(asio::io_context& network, asio::ssl::context& tls, const ServerAddress& address, Channel channel)
        : address_(address), channel_(channel), resolver_(network), deadline_(network), socket_(network, tls) {}

    void start() {
        failAfter(kConnectPatience, "the server did not answer");
        // `then` holds the session through each step, so the lambdas can do with a bare `this`.
        resolver_.async_resolve(address_.host, std::to_string(address_.port), then([this](const auto& endpoints) {
                                    asio::async_connect(tcpSocket(), endpoints,
                                                        then([this](const auto&) { secure(); }));
                                }));
    }

    void send(std::string message) {
        if (ended_) return;
        outbox_.push_back(std::move(message));
        // A WebSocket allows one write at a time. The message being written stays at the front
        // until it is done, so a size of 1 means that none is under way; with 2, the running write
        // goes on to the new one. Until `ready_`, messages only gather, and `upgrade` starts them
        // off.
        if (ready_ && outbox_.size() == 1) writeNext();
    }

    void close() {
        // Before the handshake is done nothing in the outbox can be sent, so there is nothing to
        // wait for.
        if (!ready_ || ended_) return end("closed");
        closing_ = true;
        failAfter(kClosePatience, "closed");
        // Otherwise a write is under way, and `writeNext` closes the socket once the outbox is
        // empty.
        if (outbox_.empty()) writeNext();
    }

    Arrivals take() {
        const std::scoped_lock lock{mutex_};
        waitingBytes_ = 0;
        // The messages are handed over once, but the reason for the end is copied and told in
        // every later call too.
        return {std::exchange(arrivals_.messages, {}), arrivals_.ended};
    }

private:
    // Lets `then` in the base call the private `end`.
    friend SocketSession;

    // TLS lies under the WebSocket, and TCP under TLS.
    tcp::socket& tcpSocket() { return socket_.next_layer().next_layer(); }

    void failAfter(std::chrono::seconds patience, const char* reason) {
        // This also cancels a wait still pending, so a new deadline replaces the old one. A
        // cancelled wait reports an error, which here means that nothing is wrong; that is why
        // `then` is not used.
        deadline_.expires_after(patience);
        deadline_.async_wait([self = shared_from_this(), reason](error_code cancelled) {
            if (!cancelled) self->end(reason);
        });
    }

    void secure() {
        error_code ignored;
        // Sends small messages without gathering them first. Failing to set it costs only time, so
        // the error is ignored.
        tcpSocket().set_option(tcp::no_delay{true}, ignored);
        auto& stream = socket_.next_layer();
        // Names the host in the handshake, so that a server with several certificates can choose
        // the right one.
        SSL_set_tlsext_host_name(stream.native_handle(), address_.host.c_str());
        stream.set_verify_mode(asio::ssl::verify_peer);
        // The stream that keeps this callback is a member of the session, so `this` cannot go
        // before it.
        stream.set_verify_callback(
            [this](bool trusted, asio::ssl::verify_context& chain) { return verify(trusted, chain); });
        stream.async_handshake(asio::ssl::stream_base::client, then([this] { upgrade(); }));
    }

    bool verify(bool trusted, asio::ssl::verify_context& chain) {
        if (address_.fingerprint.empty()) return asio::ssl::host_name_verification{address_.host}(trusted, chain);
        // OpenSSL may ask about any certificate of the chain, but this is always the server's own.
        // `trusted` is not consulted here: the fingerprint alone decides, so a self-signed
        // certificate will do.
        const X509* own = X509_STORE_CTX_get0_cert(chain.native_handle());
        if (own && fingerprintOf(*own) == address_.fingerprint) return true;
        // Reported before the handshake fails, because its own error would be less clear and the
        // first reason stays.
        report("the server's certificate does not have the fingerprint in its address");
        return false;
    }

    void upgrade() {
        // MessagePack is not text, and a WebSocket text message has to be UTF-8.
        socket_.binary(true);
        socket_.auto_fragment(false);
        // A longer message fails the read, and that ends the session.
        socket_.read_message_max(kLongestResponse);
        socket_.async_handshake(address_.hostAndPort(), pathOf(channel_), then([this] {
                                    deadline_.cancel();
                                    ready_ = true;
                                    readNext();
                                    // Sends what gathered during the connecting, or closes if
                                    // there is nothing left and `closing_` is set.
                                    writeNext();
                                }));
    }

    void readNext() {
        socket_.async_read(incoming_, then([this](size_t length) {
                               const bool kept = keep({static_cast<const char*>(incoming_.data().data()), length});
                               incoming_.clear();
                               // The message that goes over the limit is kept all the same, and
                               // `take` still returns it along with the reason.
                               kept ? readNext() : end("too much has arrived and not been read");
                           }));
    }

    bool keep(std::string message) {
        const std::scoped_lock lock{mutex_};
        // Counts the string object too, or very many empty messages would use memory without ever
        // nearing the limit.
        waitingBytes_ += sizeof(std::string) + message.size();
        arrivals_.messages.push_back(std::move(message));
        return waitingBytes_ <= kMostWaitingBytes;
    }

    void writeNext() {
        if (!outbox_.empty()) {
            // The buffer only points at the string, which must stay put until the write is done;
            // `push_back` on a deque does not move the others.
            socket_.async_write(asio::buffer(outbox_.front()), then([this](size_t) {
                                    outbox_.pop_front();
                                    writeNext();
                                }));
        } else if (closing_) {
            socket_.async_close(beast::websocket::close_code::normal, then([this] { end("closed"); }));
        }
    }

    /// The first reason given is the one that is told.
    void report(const std::string& reason) {
        const std::scoped_lock lock{mutex_};
        if (!arrivals_.ended) arrivals_.ended = reason;
    }

    // Can run several times: closing the socket fails the pending operations, and `then` brings
    // each of them back here. Their reasons are ignored in favour of the first.
    void end(const std::string& reason) {
        ended_ = true;
        report(reason);
        error_code ignored;
        tcpSocket().close(ignored);
        resolver_.cancel();
        deadline_.cancel();
    }

    const ServerAddress& address_;
    Channel channel_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    beast::websocket::stream<beast::ssl_stream<tcp::socket>, false> socket_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outbox_;
    bool ready_ = false;
    bool closing_ = false;

    // Guards `arrivals_` and `waitingBytes_`, which both threads change.
    std::mutex mutex_;
    Arrivals arrivals_;
    size_t waitingBytes_ = 0;
};

// Passes the main thread's calls to the network's. One thread runs them in the order posted, so
// `start` comes before every `send`, and `close` after them all.
class TlsLink final : public Link {
public:
    TlsLink(asio::io_context& network, std::shared_ptr<Session> session)
        : network_(network), session_(std::move(session)) {
        asio::post(network_, [session = session_] { session->start(); });
    }
    ~TlsLink() override {
        // Does not wait: the posted call keeps the session alive until it has closed.
        asio::post(network_, [session = std::move(session_)] { session->close(); });
    }

    void send(std::string message) override {
        asio::post(network_,
                   [session = session_, message = std::move(message)]() mutable { session->send(std::move(message)); });
    }
    Arrivals take() override { return session_->take(); }

private:
    asio::io_context& network_;
    std::shared_ptr<Session> session_;
};

}  // namespace

// The order matters, as members are destroyed from the last to the first: the future waits for its
// thread, then the network drops its remaining handlers with the sessions they hold, while `tls`
// and `address`, which those use, still exist.
struct TlsTransport::Sockets {
    ServerAddress address;
    asio::ssl::context tls{asio::ssl::context::tlsv13_client};
    asio::io_context network{1};
    // Without it `run` would return at once, as there is no work before the first link.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{network.get_executor()};
    std::future<void> thread;
};

TlsTransport::TlsTransport(ServerAddress address) : sockets_(std::make_unique<Sockets>()) {
    sockets_->address = std::move(address);
    // The system's certificates matter only when no fingerprint is given.
    if (sockets_->address.fingerprint.empty()) sockets_->tls.set_default_verify_paths();
    sockets_->thread = std::async(std::launch::async, [&network = sockets_->network] { network.run(); });
}

TlsTransport::~TlsTransport() {
    // Lets `run` return once the links have closed. They get a second for it before `stop` cuts
    // them off.
    sockets_->keepRunning.reset();
    sockets_->thread.wait_for(kClosePatience);
    sockets_->network.stop();
}

// The link refers to the network, and its session to the address, so it must be gone before the
// transport is.
std::unique_ptr<Link> TlsTransport::open(Channel channel) {
    auto& [address, tls, network, keepRunning, thread] = *sockets_;
    return std::make_unique<TlsLink>(network, std::make_shared<Session>(network, tls, address, channel));
}

}  // namespace varlo::wire
