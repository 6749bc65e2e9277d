/*
 * Turns messages into room values and back. Each message lists its fields once, in fields(), and
 * both Writer and Reader are passed through that list, so the two directions share one order.
 * Seats travel as player ids and are looked up again in the receiver's roster. The shape in a
 * message's rules decides how its items are packed, and decode() answers malformed content with a
 * BadEvent.
 */
#include "game/net/protocol/codec.h"

#include <algorithm>
#include <array>

namespace varlo::net {
namespace {

using rooms::Value;

/// No course comes near this, and the physics stays sound within it.
constexpr float kLargestNumber = 1e4f;
constexpr size_t kLongestText = 256;
constexpr float kUnitTolerance = 0.01f;

void require(bool condition, const char* problem) {
    if (!condition) throw BadEvent{problem};
}

template <class T>
const T& expect(const Value& value) {
    // as() yields null when the value holds another type, so a wrong type ends in a BadEvent
    // before anything is read.
    require(value.as<T>() != nullptr, "wrong shape");
    return *value.as<T>();
}

float checked(float number) {
    require(std::abs(number) <= kLargestNumber, "number out of range");  // also when it is not a number
    return number;
}

class Writer final : public Fields {
public:
    explicit Writer(std::span<const int> playerIDs) : playerIDs_(playerIDs) {}

    void seat(int& seat) override {
        // An empty seat here is a mistake of this device and not of a sender, hence an exception
        // other than BadEvent, which EventChannel::receive() would log and drop.
        if (seat < 0 || seat >= std::ssize(playerIDs_)) throw std::out_of_range{"an event names an empty seat"};
        // With the ids 3, 5 and 8, seat 1 goes out as 5.
        items_.emplace_back(playerIDs_[seat]);
    }
    void ownSeat(int& own) override { seat(own); }
    void seatOrNext(int& next) override { seat(next); }
    // The bounds are not looked at when writing; Reader enforces them on the receiving side.
    void integer(int& value, int, int) override { items_.emplace_back(value); }
    void number(float& value) override { items_.emplace_back(value); }
    void text(std::string& value) override { items_.emplace_back(value); }
    void position(Vec3& p) override { items_.emplace_back(Value::Floats{p.x, p.y, p.z}); }
    void rotation(Quat& r) override { items_.emplace_back(Value::Floats{r.x, r.y, r.z, r.w}); }
    // The writer follows the message's wish for another item, and the reader answers from what is
    // left, so a repeated or optional tail needs no count.
    bool more(bool wanted) override { return wanted; }

    Value finish(Shape shape) {
        if (shape == Shape::Empty) return {};
        if (shape == Shape::Single) return std::move(items_.front());
        if (shape == Shape::List) return std::move(items_);
        Value::Ints ints;
        // Each item of this shape must be an integer; any other type throws.
        for (const Value& item : items_) ints.push_back(expect<int>(item));
        return ints;
    }

private:
    std::span<const int> playerIDs_;
    Value::List items_;
};

Value::List itemsOf(const Value& content, Shape shape) {
    if (shape == Shape::List) return expect<Value::List>(content);
    // Content where none belongs still becomes one item, which decode() rejects as too many
    // fields, and a missing single value becomes an empty list, which next() rejects as too few.
    if (shape != Shape::Ints) return content.empty() ? Value::List{} : Value::List(1, content);
    const auto& ints = expect<Value::Ints>(content);
    return {ints.begin(), ints.end()};
}

class Reader final : public Fields {
public:
    Reader(Value::List items, int sender, std::span<const int> playerIDs)
        : items_(std::move(items)), sender_(sender), playerIDs_(playerIDs) {}

    void seat(int& seat) override {
        // An unknown id leaves the search at the end, which gives an index equal to the roster's
        // size and fails the check below.
        seat = static_cast<int>(std::ranges::find(playerIDs_, next<int>()) - playerIDs_.begin());
        require(seat < std::ssize(playerIDs_), "no such participant");
    }
    void ownSeat(int& own) override {
        // Goes first because it proves the index valid before it is used on playerIDs_.
        seat(own);
        require(playerIDs_[own] == sender_, "not the sender's seat");
    }
    void seatOrNext(int& seat) override {
        const int id = next<int>();
        // The id need not be in the roster, since its player may have left while the event was on
        // its way. An empty roster has no seat to offer in its place.
        require(id > 0 && !playerIDs_.empty(), "no such participant");
        seat = seatOrNextOf(id, playerIDs_);
    }
    void integer(int& value, int least, int most) override {
        value = next<int>();
        require(value >= least && value <= most, "integer out of range");
    }
    void number(float& value) override { value = checked(next<float>()); }
    void text(std::string& value) override {
        value = next<std::string>();
        require(value.size() <= kLongestText, "text too long");
    }
    void position(Vec3& value) override {
        const auto& v = floats(3);
        value = {v[0], v[1], v[2]};
    }
    void rotation(Quat& value) override {
        const auto& v = floats(4);
        // The components travel as x, y, z, w, but the constructor takes w first.
        value = {v[3], v[0], v[1], v[2]};
        // A length of 0.995 passes and one of 1.02 does not.
        require(std::abs(glm::length(value) - 1) < kUnitTolerance, "not a rotation");
    }
    bool more(bool) override { return read_ < items_.size(); }

private:
    template <class T>
    const T& next() {
        require(read_ < items_.size(), "too few fields");
        return expect<T>(items_[read_++]);
    }
    const Value::Floats& floats(size_t count) {
        const auto& values = next<Value::Floats>();
        require(values.size() == count, "wrong shape");
        std::ranges::for_each(values, checked);
        return values;
    }

    Value::List items_;
    size_t read_ = 0;
    int sender_;
    std::span<const int> playerIDs_;
};

template <size_t... Index>
std::optional<Message> blankMessage(uint8_t code, std::index_sequence<Index...>) {
    // The code is known only at run time, so each alternative of the variant is tried in turn and
    // the matching one is built with default fields. This relies on codes being unique, as a later
    // match would replace an earlier one.
    std::optional<Message> blank;
    const auto tryKind = [&]<class Kind>(std::type_identity<Kind>) {
        if (Kind::kRules.code == code) blank.emplace(std::in_place_type<Kind>);
    };
    (tryKind(std::type_identity<std::variant_alternative_t<Index, Message>>{}), ...);
    return blank;
}

std::optional<Message> blankMessage(uint8_t code) {
    return blankMessage(code, std::make_index_sequence<std::variant_size_v<Message>>{});
}

void visitFields(Message& message, Fields& fields) {
    std::visit([&](auto& kind) { kind.fields(fields); }, message);
}

}  // namespace

std::optional<Rules> rulesOf(uint8_t code) {
    const auto blank = blankMessage(code);
    return blank ? std::optional{rulesOf(*blank)} : std::nullopt;
}

Rules rulesOf(const Message& message) {
    return std::visit([](const auto& kind) { return kind.kRules; }, message);
}

int seatOrNextOf(int playerID, std::span<const int> playerIDs) {
    if (playerIDs.empty()) return -1;
    // The search needs ascending ids. With 2, 5 and 7, a departed 4 gives seat 1, now held by 5,
    // and a departed 9 gives 3 % 3 = 0, round to the first seat.
    return static_cast<int>((std::ranges::lower_bound(playerIDs, playerID) - playerIDs.begin()) %
                            std::ssize(playerIDs));
}

// Takes a copy because fields() hands out mutable references, even for writing.
Value encode(Message message, std::span<const int> playerIDs) {
    Writer writer{playerIDs};
    visitFields(message, writer);
    return writer.finish(rulesOf(message).shape);
}

Message decode(uint8_t code, const Value& content, int sender, std::span<const int> playerIDs) {
    auto message = blankMessage(code);
    if (!message) throw BadEvent{"unknown code"};
    Reader reader{itemsOf(content, rulesOf(*message).shape), sender, playerIDs};
    visitFields(*message, reader);
    // Leftover items mean that the content does not fit the message, even if each field read so
    // far was valid.
    require(!reader.more(false), "too many fields");
    return *std::move(message);
}

}  // namespace varlo::net
