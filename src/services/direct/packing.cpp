/*
 * Packs values into bytes and reads them back, each `Reader::field` mirroring the `Writer::field`
 * of the same type. Reads go through `take`, whose failure sticks, so a caller can read all fields
 * and check `complete` once at the end.
 */
#include "services/direct/packing.h"

#include <bit>

namespace varlo::direct {
namespace {

constexpr uint32_t kMore = 0x80;

}  // namespace

void Writer::field(int value) {
    auto bits = static_cast<uint32_t>(value);
    // 300 becomes 0xAC 0x02: its low seven bits with the mark, then 300 >> 7 = 2. A negative
    // number takes five bytes.
    for (; bits >= kMore; bits >>= 7) bytes_ += static_cast<char>(bits | kMore);
    bytes_ += static_cast<char>(bits);
}

void Writer::field(float value) {
    for (const int shift : {0, 8, 16, 24}) bytes_ += static_cast<char>(std::bit_cast<uint32_t>(value) >> shift);
}

void Writer::field(const std::string& text) {
    field(static_cast<int>(text.size()));
    bytes_ += text;
}

void Writer::field(const Vec3& position) {
    for (const float value : {position.x, position.y, position.z}) field(value);
}

void Writer::field(const Quat& rotation) {
    for (const float value : {rotation.x, rotation.y, rotation.z, rotation.w}) field(value);
}

std::string_view Reader::take(size_t count) {
    failed_ |= count > rest_.size();
    if (failed_) return {};
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

void Reader::field(int& value) {
    uint64_t bits = 0;
    bool more = true;
    // At most five bytes, with shifts 0 to 28. The 64-bit sum keeps what the fifth carries beyond
    // 32 bits, so that the check below can reject it.
    for (int shift = 0; more && shift < 32; shift += 7) {
        const std::string_view next = take(1);
        const uint64_t byte = next.empty() ? 0 : static_cast<uint8_t>(next[0]);
        bits |= (byte & ~kMore) << shift;
        more = byte >= kMore;
    }
    failed_ |= more || bits > UINT32_MAX;
    value = static_cast<int>(bits);
}

void Reader::field(float& value) {
    const std::string_view bytes = take(4);
    uint32_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    value = std::bit_cast<float>(bits);
}

void Reader::field(std::string& text) {
    int length = 0;
    field(length);
    // A negative length turns into a huge count, which `take` refuses.
    text = take(static_cast<uint32_t>(length));
}

void Reader::field(Vec3& position) {
    for (float* value : {&position.x, &position.y, &position.z}) field(*value);
}

void Reader::field(Quat& rotation) {
    for (float* value : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) field(*value);
}

}  // namespace varlo::direct
