#pragma once

#include <string>
#include <variant>
#include <vector>

namespace varlo::rooms {

/// The content of an event: nothing, an integer, a float, a text, an array of integers or of floats, or a list of
/// any of those. It arrives as the kind that it was sent as, and what it holds is the receiver's to check.
class Value {
public:
    using Ints = std::vector<int>;
    using Floats = std::vector<float>;
    /// Lists do not nest: the server refuses a list inside a list.
    using List = std::vector<Value>;
    using Variant = std::variant<std::monostate, int, float, std::string, Ints, Floats, List>;

    Value() = default;
    Value(int value) : value_(value) {}
    Value(float value) : value_(value) {}
    Value(std::string value) : value_(std::move(value)) {}
    Value(const char* value) : value_(std::string{value}) {}
    Value(Ints values) : value_(std::move(values)) {}
    Value(Floats values) : value_(std::move(values)) {}
    Value(List values) : value_(std::move(values)) {}
    explicit Value(Variant value) : value_(std::move(value)) {}

    bool empty() const { return value_.index() == 0; }
    /// Null when it is of another kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    const Variant& variant() const { return value_; }

    bool operator==(const Value& other) const { return value_ == other.value_; }

private:
    Variant value_;
};

}  // namespace varlo::rooms
