/*
 * Lets tests of HTTP clients run against scripted answers without a network. The constructor
 * listens and starts one thread, which takes one connection per answer; tests read `requests` and
 * steer `hold` and `release` from their own thread, so those share a mutex and an atomic flag.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varlo::test {

/// A web server on this machine that gives its answers in order, one to a connection, and keeps the requests.
class LoopbackHttp {
public:
    struct Answer {
        int status;
        std::string body;
    };

    explicit LoopbackHttp(std::vector<Answer> answers) {
        // The port stays zero, so the system picks a free one, and `getsockname` reads it back for
        // `url`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, generic, &size) != 0)
            throw std::runtime_error{"cannot listen on loopback"};
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        thread_ = std::thread{[this, answers = std::move(answers)] {
            for (const Answer& answer : answers) serve(answer);
            shutdown(listener_, SHUT_RDWR);
        }};
    }
    ~LoopbackHttp() {
        // A held answer would keep the thread from ending, and so would a blocked `accept`; both
        // are let go before the join. The socket is closed only when the thread no longer uses it.
        release();
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    /// Requests that arrive from now on wait for their answers until `release`.
    void hold() { held_ = true; }
    void release() { held_ = false; }

    /// Each with its headers and body.
    std::vector<std::string> requests() {
        const std::scoped_lock lock{mutex_};
        return requests_;
    }

    std::string url;

private:
    // True once the body is there in full: with headers ending at 100 and a length of 20, from 124
    // bytes on. Needs a `Content-Length` header spelled like this.
    static bool complete(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length: ";
        const size_t headersEnd = request.find("\r\n\r\n");
        return headersEnd != std::string::npos &&
               request.size() >=
                   headersEnd + 4 + std::stoul(request.substr(request.find(kLength) + kLength.size(), 12));
    }

    void serve(const Answer& answer) {
        const int client = accept(listener_, nullptr, nullptr);
        // The listener was shut down.
        if (client < 0) return;
        std::string request;
        char piece[16384];
        for (ssize_t count = 0; !complete(request) && (count = read(client, piece, sizeof piece)) > 0;)
            request.append(piece, count);
        {
            // Recorded before the wait below, so a test can see a request whose answer is still
            // held.
            const std::scoped_lock lock{mutex_};
            requests_.push_back(request);
        }
        while (held_) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        const std::string reply = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                              answer.status, answer.body.size(), answer.body);
        // Without `MSG_NOSIGNAL`, a client that has hung up could end the whole test process by a
        // signal.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<bool> held_ = false;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace varlo::test
