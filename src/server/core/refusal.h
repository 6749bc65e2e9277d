#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "services/result.h"

namespace varlo::server {

/// Ends a request with an error for its sender, and rolls back the transaction that it is thrown through.
class Refusal : public std::runtime_error {
public:
    Refusal(ServiceError::Number number, const std::string& message) : std::runtime_error(message), number_(number) {}

    ServiceError error() const { return {number_, what()}; }

private:
    ServiceError::Number number_;
};

inline void require(bool holds, ServiceError::Number number, const char* message) {
    if (!holds) throw Refusal{number, message};
}

/// "in 3 seconds", "in 2 hours and 24 minutes": when a refused player may try again, rounded up so that it holds.
std::string inAbout(Duration wait);

}  // namespace varlo::server
