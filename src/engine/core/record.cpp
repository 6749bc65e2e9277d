/*
 * Parses JSON text into a shared, constant document and hands out records that point into it.
 * Indexing and `items` make child records with a longer path, such as units[2].cost, and the typed
 * readers check a value's kind before they convert it. A failed check ends in `fail`, which puts
 * source and path ahead of the problem.
 */
#include "engine/core/record.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varlo {

using nlohmann::json;

// Each `Record` shares ownership of this, which keeps its raw `value_` pointer valid. Nothing may
// change `root` once a record points into it.
struct Record::Document {
    json root;
    std::string source;
};

Record::Record(std::shared_ptr<const Document> document, const json& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

Record Record::parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    try {
        document->root = json::parse(text);
    } catch (const json::exception& error) {
        throw DataError(fmt::format("{}: not valid JSON: {}", source, error.what()));
    }
    // Moved only now, because the handler above still needs `source`.
    document->source = std::move(source);
    return {document, document->root, ""};
}

void Record::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", problem));
}

bool Record::has(std::string_view key) const {
    // False for a value that is not an object, so there `get` gives its fallback and indexing
    // reports the key as missing.
    return value_->is_object() && value_->contains(key);
}

Record Record::operator[](std::string_view key) const {
    if (!has(key)) fail(fmt::format("\"{}\" is missing", key));
    return {document_, *value_->find(key), fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key)};
}

std::vector<Record> Record::items() const {
    if (!isList()) fail("expected a list");
    std::vector<Record> all;
    all.reserve(value_->size());
    // `all.size()` is read before the push, so it is the index of this item.
    for (const json& item : *value_) all.push_back({document_, item, fmt::format("{}[{}]", path_, all.size())});
    return all;
}

std::vector<std::string> Record::keys() const {
    if (!value_->is_object()) fail("expected an object");
    std::vector<std::string> all;
    for (const auto& member : value_->items()) all.push_back(member.key());
    return all;
}

void Record::allowOnly(std::initializer_list<std::string_view> known) const {
    for (const std::string& key : keys())
        if (std::ranges::find(known, key) == known.end()) fail(fmt::format("\"{}\" is not a known field", key));
}

bool Record::isText() const {
    return value_->is_string();
}

bool Record::isNumber() const {
    return value_->is_number();
}

bool Record::isList() const {
    return value_->is_array();
}

std::string Record::text() const {
    if (!isText()) fail("expected a text");
    return value_->get<std::string>();
}

bool Record::flag() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

int Record::integer() const {
    return integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Record::integer(int least, int most) const {
    // A number written 3.0 is refused, as the parser stores it as floating point.
    if (!value_->is_number_integer()) fail("expected a whole number");
    // A double holds each int exactly, and larger 64-bit values still compare as out of range
    // instead of wrapping.
    const auto value = value_->get<double>();
    if (value < least || value > most) fail(fmt::format("expected a number from {} to {}", least, most));
    return static_cast<int>(value);
}

float Record::number() const {
    // The kind is tested first, as `get` on a text would throw the JSON library's own exception.
    // The limit keeps 1e39 from becoming an infinite float.
    if (!isNumber() || std::abs(value_->get<double>()) > std::numeric_limits<float>::max()) fail("expected a number");
    return value_->get<float>();
}

Vec2 Record::vec2() const {
    if (!isList() || value_->size() != 2) fail("expected two numbers");
    // Goes through `items` and `number`, so a bad element is reported by its index.
    const auto numbers = as<std::vector<float>>();
    return {numbers[0], numbers[1]};
}

Vec3 Record::vec3() const {
    if (!isList() || value_->size() != 3) fail("expected three numbers");
    const auto numbers = as<std::vector<float>>();
    return {numbers[0], numbers[1], numbers[2]};
}

Color Record::color() const {
    const std::string code = text();
    const char* last = code.data() + code.size();
    uint32_t bits = 0;
    // The size test must precede code[0], and the scan has to reach the end, which rejects
    // #12G456.
    const bool wellFormed = (code.size() == 7 || code.size() == 9) && code[0] == '#' &&
                            std::from_chars(code.data() + 1, last, bits, 16).ptr == last;
    if (!wellFormed) fail("expected a colour such as #5DBB46");
    // #5DBB4680 gives the colour 5DBB46 with alpha 128/255, about 0.5.
    return code.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8, (bits & 0xFF) / 255.0f);
}

}  // namespace varlo
