#pragma once

#include <memory>

#include <boost/system/error_code.hpp>

namespace varlo::wire {

/// What the two ends of a socket share. `Session` has an `end(reason)` that sets `ended_` and closes the socket.
template <class Session>
class SocketSession : public std::enable_shared_from_this<Session> {
protected:
    /// A handler that keeps the session alive, and goes on to `next` unless the operation failed.
    template <class Next>
    auto then(Next next) {
        return [self = this->shared_from_this(), next](boost::system::error_code error, const auto&... results) {
            if (error) {
                self->end(error.message());
            } else if (!self->ended_) {
                next(results...);
            }
        };
    }

    bool ended_ = false;
};

}  // namespace varlo::wire
