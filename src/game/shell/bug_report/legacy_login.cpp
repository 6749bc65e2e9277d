#include <map>

#include "engine/core/record.h"
#include "game/shell/bug_report/bug_snap_data.h"

// The file is a stream of records in the binary format MS-NRBF. A general reader of that format builds whatever objects
// a file asks for; this one knows the few records of one login, and refuses all else.
namespace varlo::shell {
namespace {

enum RecordType : uint8_t {
    StreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};
constexpr uint8_t kStringMember = 1;

void expect(bool holds) {
    if (!holds) throw DataError{"not a login record"};
}

class LoginReader {
public:
    explicit LoginReader(std::string_view bytes) : rest_(bytes) {}

    BugSnapUserData read() {
        expect(byte() == StreamHeader);
        take(8);  // the ids of the root and of the header
        expect(integer() == 1 && integer() == 0);

        expect(byte() == BinaryLibrary);
        const uint32_t library = integer();
        text();

        expect(byte() == ClassWithMembersAndTypes);
        integer();
        const std::string className = text();
        expect(className == "BugSnapUserData" || className.ends_with(".BugSnapUserData"));
        expect(integer() == 2);
        const std::string names[] = {text(), text()};
        expect(byte() == kStringMember && byte() == kStringMember && integer() == library);

        std::map<std::string, std::string> members;
        for (const std::string& name : names) members[name] = value();
        expect(byte() == MessageEnd && members.contains("username") && members.contains("password"));
        return {members["username"], members["password"]};
    }

private:
    std::string_view take(size_t count) {
        expect(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    uint8_t byte() { return static_cast<uint8_t>(take(1)[0]); }

    uint32_t integer() {
        uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8) number |= uint32_t{byte()} << shift;
        return number;
    }

    /// Its length comes first, seven bits to a byte.
    std::string text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            expect(shift <= 28);
            const uint8_t piece = byte();
            length |= size_t{piece & 0x7Fu} << shift;
            if (piece < 0x80) return std::string{take(length)};
        }
    }

    std::string value() {
        const uint8_t type = byte();
        if (type == ObjectNull) return {};
        const uint32_t id = integer();
        if (type == ObjectString) return strings_[id] = text();
        // Two members that were one string are written once.
        expect(type == MemberReference && strings_.contains(id));
        return strings_[id];
    }

    std::string_view rest_;
    std::map<uint32_t, std::string> strings_;
};

}  // namespace

std::optional<BugSnapUserData> readLegacyLogin(std::string_view bytes) {
    try {
        return LoginReader{bytes}.read();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace varlo::shell
