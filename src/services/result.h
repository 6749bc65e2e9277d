#pragma once

#include <functional>
#include <string>
#include <variant>

namespace varlo {

/// Why a service refused a request, or could not answer it.
struct ServiceError {
    enum Number {
        /// The request never left this device.
        NotConnected = 1,
        /// The link broke before the answer came, so the request may or may not have taken effect.
        ConnectionLost = 2,
        InvalidParams = 1000,
        AccountNotFound = 1001,
        InvalidUsernameOrPassword = 1003,
        InvalidEmailAddress = 1005,
        EmailAddressNotAvailable = 1006,
        InvalidUsername = 1007,
        InvalidPassword = 1008,
        UsernameNotAvailable = 1009,
        AccountAlreadyLinked = 1011,
        LinkedAccountAlreadyClaimed = 1012,
        InvalidSocialToken = 1013,
        AccountNotLinked = 1014,
        InsufficientFunds = 1059,
        SocialNetworkFailed = 1143,
        NotAuthenticated = 2000,
        NotAuthorized,
        TooManyRequests,
        LimitExceeded,
        NameNotAvailable,
        ItemNotFound,
        WrongPrice,
        AlreadyOwned,
        AlreadyFriends,
        NotFriends,
        RoomUnavailable,
        ServerFull,
        ServerFault,
        /// A password reset took this device away from its account: it logs in again with the new password.
        DeviceLinkRemoved,
        /// The server is of another version, which does not know the request; it never took effect.
        UnknownRequest,
    };

    int number = ServerFault;
    std::string message;

    /// Refused for the moment: the same request may well be taken if it is made again later.
    bool passes() const {
        return number == NotConnected || number == ConnectionLost || number == TooManyRequests || number == ServerFault;
    }
    /// The same, or the session has ended and the next login lets it through.
    bool passesByTheNextLogin() const { return passes() || number == NotAuthenticated; }

    /// The number and the message, for the log.
    std::string report() const { return "error " + std::to_string(number) + ": " + message; }
};

/// The answer of a request that has nothing to say but that it succeeded.
struct Done {};

template <class T = Done>
class Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(ServiceError error) : outcome_(std::move(error)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    const T& operator*() const { return std::get<0>(outcome_); }
    const T* operator->() const { return &**this; }
    const ServiceError& error() const { return std::get<1>(outcome_); }
    bool failedWith(int number) const { return !*this && error().number == number; }

private:
    std::variant<T, ServiceError> outcome_;
};

/// Called exactly once, on the main thread, at the beginning of a later frame. It may be empty.
template <class T = Done>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace varlo
