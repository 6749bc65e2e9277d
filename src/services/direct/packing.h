#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The direct-connection prototype's transport. No match traffic depends on it.
namespace varlo::direct {

inline constexpr size_t kLongestMessage = 1400;

/// An int is packed seven bits to a byte, lowest first; a string is its packed length and its bytes; a float is its
/// four bytes, lowest first.
class Writer {
public:
    void field(int value);
    void field(float value);
    void field(const std::string& text);
    void field(const Vec3& position);
    void field(const Quat& rotation);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Reads what a `Writer` wrote. After the first field that is not wholly there it reads nothing more.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes), failed_(bytes.size() > kLongestMessage) {}

    void field(int& value);
    void field(float& value);
    void field(std::string& text);
    void field(Vec3& position);
    void field(Quat& rotation);

    /// Every field was there, and nothing is left over.
    bool complete() const { return !failed_ && rest_.empty(); }

private:
    std::string_view take(size_t count);

    std::string_view rest_;
    bool failed_;
};

}  // namespace varlo::direct
