/*
 * Turns requests and responses into MessagePack and back by way of a JSON tree. `write` and `read`
 * mirror each other and choose the layout from the C++ type; structures become arrays without
 * field names, so both ends must agree on the order of the fields. Decoding has two stages:
 * `ShallowTree` limits the depth and the kinds of node, then `read` checks each node against the
 * type it must fill. A mismatch throws `Malformed`, which is caught in this code and becomes an
 * empty optional.
 */
#include "services/wire/codec.h"

#include <cmath>
#include <limits>
#include <utility>

#include <boost/locale/utf.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "services/wire/fields.h"

namespace varlo::wire {
namespace {

using boost::mp11::mp_similar;
using nlohmann::json;

// True for every variant, whatever it holds: `mp_similar` compares the template and not its
// arguments. The next two work the same way.
template <class T>
constexpr bool kIsVariant = mp_similar<T, std::variant<int>>::value;
template <class T>
constexpr bool kIsVector = mp_similar<T, std::vector<int>>::value;
template <class T>
constexpr bool kIsMap = mp_similar<T, std::map<int, int>>::value;

// The `lastOf` overloads give the highest value that `read` accepts for an enum. An enumerator
// added behind it is refused until its overload is changed.
constexpr auto lastOf(rooms::Caching) {
    return rooms::Caching::Remove;
}
constexpr auto lastOf(backend::DeviceKind) {
    return backend::DeviceKind::Custom;
}
constexpr auto lastOf(backend::Identifier) {
    return backend::Identifier::Email;
}

template <class T>
json write(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, rooms::Value>) {
        return write(value.variant());
    } else {
        json::array_t list;
        if constexpr (kIsVariant<T>) {
            // The index tells the reader which alternative follows: an event value of integer 7
            // becomes [1, 7].
            list.emplace_back(value.index());
            list.push_back(std::visit([](const auto& held) { return write(held); }, value));
        } else if constexpr (kIsVector<T> || kIsMap<T>) {
            // The items of a map are pairs, so each becomes an array of key and value.
            for (const auto& item : value) list.push_back(write(item));
        } else if constexpr (requires { value.second; }) {
            list = {write(value.first), write(value.second)};
        } else {
            withFields(value, [&](const auto&... field) { (list.push_back(write(field)), ...); });
        }
        return list;
    }
}

struct Malformed {};

void require(bool sound) {
    if (!sound) throw Malformed{};
}

int readInteger(const json& from, int least, int most) {
    // Compared as a double, before narrowing: 4294967296 is refused here instead of wrapping to 0
    // as an `int`.
    require(from.is_number_integer() && from.get<double>() >= least && from.get<double>() <= most);
    return from.get<int>();
}

/// Infinities and NaN pass: what an event may hold is for its receiver to say.
float readFloat(const json& from) {
    require(from.is_number_float());
    const auto number = from.get<double>();
    // A finite double beyond the range of float, such as 1e39, must not reach the cast, whose
    // result would be undefined.
    require(!std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max());
    return static_cast<float>(number);
}

rooms::Value readValue(const json& from);

template <class T>
void read(const json& from, T& value) {
    // Comes before the integral case, since `bool` is an integral type too and would be read as a
    // number.
    if constexpr (std::is_same_v<T, bool>) {
        require(from.is_boolean());
        value = from.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(readInteger(from, 0, static_cast<int>(lastOf(T{}))));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(readInteger(from, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = readFloat(from);
    } else if constexpr (std::is_same_v<T, std::string>) {
        require(from.is_string());
        value = from.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, rooms::Value>) {
        value = readValue(from);
    } else if constexpr (kIsVariant<T>) {
        require(from.is_array() && from.size() == 2);
        constexpr int count = std::variant_size_v<T>;
        // Makes the index a compile-time constant, which `emplace` needs. `mp_with_index` requires
        // it to be below `count`, and `readInteger` has made sure of that.
        boost::mp11::mp_with_index<count>(readInteger(from[0], 0, count - 1),
                                          [&](auto index) { read(from[1], value.template emplace<index>()); });
    } else if constexpr (kIsVector<T>) {
        require(from.is_array());
        for (const json& item : from) read(item, value.emplace_back());
    } else if constexpr (kIsMap<T>) {
        require(from.is_array());
        for (const json& item : from) {
            require(item.is_array() && item.size() == 2);
            typename T::key_type key;
            read(item[0], key);
            read(item[1], value[key]);
        }
    } else {
        withFields(value, [&](auto&... field) {
            // The count must match exactly: a message with one field too few or too many is
            // refused as a whole.
            require(from.is_array() && from.size() == sizeof...(field));
            [[maybe_unused]] size_t index = 0;
            (read(from[index++], field), ...);
        });
    }
}

rooms::Value readValue(const json& from) {
    rooms::Value::Variant held;
    read(from, held);
    // Each item has been through `readValue` itself, so looking one level down is enough: [6, [[6,
    // []]]] is refused for its inner list.
    if (const auto* list = std::get_if<rooms::Value::List>(&held))
        for (const rooms::Value& item : *list) require(!item.as<rooms::Value::List>());
    return rooms::Value{std::move(held)};
}

/// Builds the tree of a message, and stops the parser, which recurses, before it gets deep.
class ShallowTree final : public json::json_sax_t {
public:
    explicit ShallowTree(json& root) : root_(root) {}

    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    // Text that is not valid UTF-8 stops the parse and so refuses the whole message.
    bool string(string_t& value) override { return codePointsOf(value) && add(std::move(value)); }
    bool start_array(size_t) override {
        // Ten arrays may be open at once; the eleventh ends the parse.
        if (open_.size() == kDeepest) return false;
        add(json::array());
        // The pointer to the element just added stays valid while it is open, because its parent
        // grows again only after `end_array`.
        open_.push_back(open_.empty() ? &root_ : &open_.back()->back());
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }

    // No message holds any of these.
    bool null() override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return false; }
    bool key(string_t&) override { return false; }
    bool end_object() override { return false; }
    bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

private:
    static constexpr size_t kDeepest = 10;

    bool add(json value) {
        (open_.empty() ? root_ : open_.back()->emplace_back()) = std::move(value);
        return true;
    }

    json& root_;
    std::vector<json*> open_;
};

template <class Message>
std::string encodeMessage(const Message& message) {
    std::string bytes;
    json::to_msgpack(write(message), bytes);
    return bytes;
}

std::optional<json> treeOf(std::string_view bytes) {
    json root;
    ShallowTree tree{root};
    // Bytes left over after the tree make this fail too.
    if (!json::sax_parse(bytes, &tree, json::input_format_t::msgpack)) return std::nullopt;
    return root;
}

template <class Message>
std::optional<Message> decodeMessage(std::string_view bytes) {
    const std::optional<json> root = treeOf(bytes);
    if (!root) return std::nullopt;
    try {
        // Filled locally, so a message that fails halfway never reaches the caller.
        Message message;
        read(*root, message);
        return message;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace

std::string encode(const Request& request) {
    return encodeMessage(request);
}

std::string encode(const Response& response) {
    return encodeMessage(response);
}

std::optional<Request> decodeRequest(std::string_view bytes) {
    return decodeMessage<Request>(bytes);
}

std::optional<Response> decodeResponse(std::string_view bytes) {
    return decodeMessage<Response>(bytes);
}

std::optional<int> idOfUnknownRequest(std::string_view bytes) {
    const std::optional<json> root = treeOf(bytes);
    if (!root) return std::nullopt;
    try {
        // A request is its id and its body, and a body its kind and its fields.
        require(root->is_array() && root->size() == 2 && (*root)[1].is_array() && (*root)[1].size() == 2);
        const int id = readInteger((*root)[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // Only a kind beyond those known here counts. A known kind with bad fields gives nothing,
        // so the two cases stay apart.
        readInteger((*root)[1][0], kRequestKinds, std::numeric_limits<int>::max());
        return id;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

std::optional<std::u32string> codePointsOf(std::string_view text) {
    namespace utf = boost::locale::utf;
    std::u32string points;
    for (auto next = text.begin(); next != text.end();) {
        // `decode` moves `next` on by itself, past one or more bytes: the two bytes of "é" give
        // one point. Empty text gives an empty string, not a failure.
        const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) return std::nullopt;
        points.push_back(point);
    }
    return points;
}

}  // namespace varlo::wire
