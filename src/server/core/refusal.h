#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace varlo::server
