/*
 * Takes a plain struct apart into its fields at compile time. `fieldCount` finds how many values
 * the struct can be braced from, and `withFields` picks the structured binding of that size.
 */
#pragma once

#include <cstddef>

namespace varlo::wire {
namespace detail {

// Stands in for a value of whatever type a field has. The conversion needs no body, as it is only
// used unevaluated.
struct AnyField {
    template <class T>
    operator T() const;
};

// Tries one value more until the braces refuse: `RoomAccess` takes two but not three, so its count
// is 2.
template <class Record, class... Fields>
constexpr size_t fieldCount() {
    if constexpr (requires { Record{Fields{}..., AnyField{}}; }) {
        return fieldCount<Record, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

}  // namespace detail

/// Calls `visit` with all the fields of a plain struct, so that a message's declaration is the only list of them.
template <class Record, class Visit>
void withFields(Record& record, Visit visit) {
    constexpr size_t count = detail::fieldCount<Record>();
    if constexpr (count == 0) {
        visit();
    } else if constexpr (count == 1) {
        // A reference, so `visit` gets the record's own fields and can fill them in.
        auto& [a] = record;
        visit(a);
    } else if constexpr (count == 2) {
        auto& [a, b] = record;
        visit(a, b);
    } else if constexpr (count == 3) {
        auto& [a, b, c] = record;
        visit(a, b, c);
    } else if constexpr (count == 4) {
        auto& [a, b, c, d] = record;
        visit(a, b, c, d);
    } else if constexpr (count == 5) {
        auto& [a, b, c, d, e] = record;
        visit(a, b, c, d, e);
    } else if constexpr (count == 6) {
        auto& [a, b, c, d, e, f] = record;
        visit(a, b, c, d, e, f);
    } else {
        // A struct with more than seven fields ends up here and does not compile; it needs a
        // branch of its own.
        auto& [a, b, c, d, e, f, g] = record;
        visit(a, b, c, d, e, f, g);
    }
}

}  // namespace varlo::wire
