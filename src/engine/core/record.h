#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace varlo {

/// A file or record that is missing or has the wrong shape. The message names the source and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked view of one value in a JSON document. Asking it for what it is not throws a `DataError`.
class Record {
public:
    /// `source` names the text in errors.
    static Record parse(std::string_view json, std::string source);

    bool has(std::string_view key) const;
    Record operator[](std::string_view key) const;
    std::vector<Record> items() const;
    std::vector<std::string> keys() const;

    bool isText() const;
    bool isNumber() const;
    bool isList() const;

    std::string text() const;
    bool flag() const;
    int integer() const;
    int integer(int least, int most) const;
    float number() const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    /// From #RRGGBB or #RRGGBBAA.
    Color color() const;

    /// The same as the above by type, and a `std::vector` of any of them.
    template <class T>
    T as() const;

    /// The member `key`, or `fallback` when it is absent.
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].as<T>() : std::move(fallback);
    }

    /// Catches misspelt optional members.
    void allowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;
    Record(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string path);

    std::shared_ptr<const Document> document_;
    const nlohmann::json* value_;
    std::string path_;
};

template <class T>
T Record::as() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return text();
    } else if constexpr (std::is_same_v<T, bool>) {
        return flag();
    } else if constexpr (std::is_same_v<T, int>) {
        return integer();
    } else if constexpr (std::is_same_v<T, float>) {
        return number();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return vec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return vec3();
    } else if constexpr (std::is_same_v<T, Color>) {
        return color();
    } else {
        T list;
        for (const Record& item : items()) list.push_back(item.as<typename T::value_type>());
        return list;
    }
}

/// For text from outside: what `read` makes of the record, or nothing when the text is malformed.
template <class Read>
auto tryRead(std::string_view json, Read read) -> std::optional<std::invoke_result_t<Read, const Record&>> {
    try {
        return read(Record::parse(json, "record"));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace varlo
