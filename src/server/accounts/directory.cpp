/*
 * Keeps player accounts, their linked devices and their social log-ins in database tables, and
 * refuses input that breaks the rules for names, addresses and passwords. A display name passes
 * the visibility checks, then is reduced to a skeleton that is stored beside it and compared with
 * those of other accounts, so that two players cannot look alike. Devices are stored under a
 * digest of kind and id, and a reset moves them from one table to another until they are linked
 * again. Refusals go through `require` or `Refusal`, while a failure inside ICU is thrown as a
 * runtime error.
 */
#include "server/accounts/directory.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "server/core/refusal.h"
#include "services/backend/display_names.h"
#include "services/wire/codec.h"

namespace varlo::server {
namespace {

using backend::Identifier;

// `looksLikeId` counts two hexadecimal digits for each byte, so 8 bytes make the 16-digit shape
// that `rename` refuses. Changing this changes that shape too, while ids already stored keep their
// length.
constexpr size_t kIdBytes = 8;
// Compared with the count before a link is added: with 15 devices one more is taken, with 16 it is
// refused.
constexpr int kMostDevices = 16;

/// It is a symbol, but one that shows nothing at all.
constexpr char32_t kBrailleBlank = 0x2800;

/// Controls, format characters such as zero-width spaces and direction overrides, spaces other than the plain one,
/// and whatever has no meaning yet or shows differently from font to font.
bool isUnseen(char32_t point) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(point)));
    // The plain space passes here, because `checkName` and `hasUnseenRepeat` limit where it may
    // stand. A no-break space, U+00A0, is caught.
    const bool otherSpace = point != ' ' && (u_isUWhiteSpace(static_cast<UChar32>(point)) || type == U_SPACE_SEPARATOR);
    // The last test catches points whose category looks harmless, such as the Hangul filler
    // U+3164, which counts as a letter but shows as a blank.
    return otherSpace || point == kBrailleBlank || type == U_CONTROL_CHAR || type == U_FORMAT_CHAR ||
           type == U_UNASSIGNED || type == U_PRIVATE_USE_CHAR || type == U_SURROGATE || type == U_LINE_SEPARATOR ||
           type == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// The same mark twice over one letter shows as once, and two spaces side by side look much like one.
bool hasUnseenRepeat(const std::string& name) {
    if (name.find("  ") != std::string::npos) return true;
    // Built on the first call and shared by later ones. If building it throws, the static stays
    // unset and the next call tries again.
    static const auto checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        // Without this the checker would run its other tests as well, and could refuse names for
        // reasons that have nothing to do with repeated marks. ICU calls do nothing once the
        // status holds a failure, so one test of it afterwards covers both calls.
        uspoof_setChecks(opened, USPOOF_INVISIBLE, &status);
        if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No spoof checker: {}", u_errorName(status)));
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>{opened, uspoof_close};
    }();
    UErrorCode status = U_ZERO_ERROR;
    // The result is a set of bits for the checks that failed, so zero means that the name passed.
    // The length is in bytes, not characters.
    const int32_t failed =
        uspoof_checkUTF8(checker.get(), name.data(), static_cast<int32_t>(name.size()), nullptr, &status);
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No spoof check: {}", u_errorName(status)));
    return failed != 0;
}

/// Compatibility forms such as fullwidth letters, which nobody tells from the letters that they stand for.
icu::UnicodeString compatible(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        icu::Normalizer2::getNFKCInstance(status)->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No normaliser: {}", u_errorName(status)));
    return text;
}

/// A letter with a dot of its own, such as "i", shows a dot above it as the same dot.
icu::UnicodeString withoutSecondDots(const icu::UnicodeString& skeleton) {
    constexpr UChar kDotAbove = 0x0307;
    icu::UnicodeString text;
    bool dotted = false;
    // Steps by whole code points, since one outside the basic plane takes two units of the string.
    for (int32_t at = 0; at < skeleton.length(); at = skeleton.moveIndex32(at, 1)) {
        const UChar32 point = skeleton.char32At(at);
        const bool mark = u_getCombiningClass(point) != 0;
        if (point == kDotAbove && dotted) continue;
        // A mark leaves the flag as it was, so in "i", dot below, dot above, the last is still
        // dropped. After "o" the flag is false and a dot above stays, because there it can be
        // seen.
        dotted = mark ? dotted : u_hasBinaryProperty(point, UCHAR_SOFT_DOTTED);
        text.append(point);
    }
    return text;
}

/// What a name looks like: names with the same skeleton are told apart by nobody. Case is left out, as in `find`.
std::string skeletonOf(const std::string& name) {
    static const auto checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No spoof checker: {}", u_errorName(status)));
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>{opened, uspoof_close};
    }();
    const auto skeleton = [](const icu::UnicodeString& text) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString result;
        uspoof_getSkeletonUnicodeString(checker.get(), 0, text, result, &status);
        if (U_FAILURE(status)) throw std::runtime_error(fmt::format("No skeleton: {}", u_errorName(status)));
        return result;
    };
    // Folded between two skeletons, so that a capital that looks like another small letter counts as that letter.
    std::string text;
    // Read from the inside out. A capital "I" becomes "l" in the first skeleton; folded first, it
    // would become "i" and no longer match "l". The second skeleton is for letters that only
    // folding brings out. Results are stored in `name_skeleton`, and the constructor fills in only
    // missing ones, so after a change to these steps old rows would no longer compare with new
    // ones.
    return withoutSecondDots(skeleton(skeleton(compatible(name)).foldCase())).toUTF8String(text);
}

/// Adding a friend by a name that nobody has tries it as an id, so a name of that shape could stand in for a player.
bool looksLikeId(const std::string& name) {
    // Tested in compatible form, so that 16 fullwidth digits count as an id just as plain ones do.
    // A name of 15 hexadecimal digits is not of that shape.
    std::string shown;
    compatible(name).toUTF8String(shown);
    return shown.size() == 2 * kIdBytes && std::ranges::all_of(shown, [](unsigned char c) { return std::isxdigit(c); });
}

// The kind is part of the digested text, so one id under two kinds gives two devices. It goes in
// as its number, so renumbering the kinds would cut stored devices off from their accounts. An
// empty id is refused, or all devices of a kind without one would share a digest.
std::string deviceDigest(backend::DeviceKind kind, const std::string& deviceId) {
    require(!deviceId.empty(), ServiceError::InvalidParams, "The device id is empty");
    return digestOf(fmt::format("{}:{}", static_cast<int>(kind), deviceId));
}

// Whatever is not tested for falls through to the id, so a new kind of identifier needs its own
// line here. Only the id is put into capitals, which lets a player type it in small letters.
Sql lookUpBy(Identifier by) {
    if (by == Identifier::DisplayName) return "SELECT id FROM accounts WHERE display_name = ?";
    if (by == Identifier::Username) return "SELECT id FROM accounts WHERE username = ?";
    if (by == Identifier::Email) return "SELECT id FROM accounts WHERE email = ?";
    return "SELECT id FROM accounts WHERE id = upper(?)";
}

}  // namespace

void checkName(const std::string& name) {
    // Text that cannot be decoded becomes empty and so fails the length rule. Length is in code
    // points: 25 Cyrillic letters take 50 bytes and still pass.
    const std::u32string points = wire::codePointsOf(name).value_or(U"");
    require(points.size() >= 3 && points.size() <= 25, ServiceError::InvalidUsername, "A name has 3 to 25 characters");
    // Has to follow the length rule, since `front` and `back` need a text that is not empty.
    require(std::ranges::none_of(points, isUnseen) && points.front() != ' ' && points.back() != ' ' &&
                !hasUnseenRepeat(name),
            ServiceError::InvalidUsername, "The name has a character that cannot be seen");
}

Directory::Directory(Database& database, Secrets& secrets) : database_(database), secrets_(secrets) {
    // Names given by a server that did not keep their skeletons.
    database_.transaction([&] {
        // Runs at each construction, but a row that has its skeleton is not selected again.
        // Accounts without a display name are left alone.
        for (const auto& row : database_.rows(
                 "SELECT id, display_name FROM accounts WHERE display_name NOTNULL AND name_skeleton ISNULL"))
            database_.run("UPDATE accounts SET name_skeleton = ? WHERE id = ?", {skeletonOf(row[1]), row[0]});
    });
}

void checkEmail(const std::string& email) {
    // The address goes into a mail's header and envelope, so nothing that means something there may be in it.
    const auto isSpecial = [](unsigned char c) {
        // The first comparison covers the line breaks that would end a header, along with the
        // other controls and the space.
        return c <= ' ' || c == 0x7F ||
               std::string_view{"<>()[],;:\\\""}.find(static_cast<char>(c)) != std::string::npos;
    };
    const size_t at = email.find('@');
    require(email.size() <= 254 && at > 0 && std::ranges::count(email, '@') == 1 &&
                email.find('.', at + 2) < email.size() - 1 && std::ranges::none_of(email, isSpecial),
            ServiceError::InvalidEmailAddress, "That is not an e-mail address");
}

void checkPassword(const std::string& password) {
    // Undecodable text counts as length 0 and is refused as too short.
    const size_t length = wire::codePointsOf(password).value_or(U"").size();
    require(length >= 6, ServiceError::InvalidParams, "A password has at least 6 characters");
    require(length <= 100, ServiceError::InvalidPassword, "A password has at most 100 characters");
}

std::optional<Account> Directory::find(Identifier by, const std::string& value) const {
    const auto id = database_.text(lookUpBy(by), {value});
    if (!id) return std::nullopt;
    // `at(0)` relies on the id having just been read from the same table.
    const auto row =
        database_.rows("SELECT display_name, email, password_hash, social_id FROM accounts WHERE id = ?", {*id}).at(0);
    return Account{*id, row[0], row[1], row[2], row[3]};
}

Account Directory::get(Identifier by, const std::string& value) const {
    auto account = find(by, value);
    require(account.has_value(), ServiceError::AccountNotFound, "There is no such player");
    return *account;
}

void Directory::rename(const std::string& account, const std::string& name) {
    checkName(name);
    if (const auto fault = backend::displayNameFault(name)) throw Refusal{ServiceError::InvalidUsername, *fault};
    require(!looksLikeId(name), ServiceError::InvalidUsername, "A name cannot look like a player's id");
    const std::string skeleton = skeletonOf(name);
    // The account's own row is left out, so that a player can change just the capitals of their
    // name.
    const auto lookAlike =
        database_.text("SELECT id FROM accounts WHERE name_skeleton = ? AND id != ?", {skeleton, account});
    require(!lookAlike, ServiceError::NameNotAvailable, "Somebody has that name already");
    // With `OR IGNORE` a row that would break a constraint is skipped, so a clash shows as 0
    // changed rows and becomes a refusal instead of a database error.
    const int changed = database_.run("UPDATE OR IGNORE accounts SET display_name = ?, name_skeleton = ? WHERE id = ?",
                                      {name, skeleton, account});
    require(changed == 1, ServiceError::NameNotAvailable, "Somebody has that name already");
}

std::optional<std::string> Directory::accountOfDevice(backend::DeviceKind kind, const std::string& deviceId) const {
    return database_.text("SELECT account FROM devices WHERE digest = ?", {deviceDigest(kind, deviceId)});
}

std::string Directory::createAccount(backend::DeviceKind kind, const std::string& deviceId) {
    std::string id;
    database_.transaction([&] {
        // An id that is already taken inserts nothing and gives 0, so another is drawn until one
        // goes in.
        do {
            id = secrets_.randomText(kIdBytes);
        } while (database_.run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", {id}) == 0);
        // Not forced, so a device that already has an account is refused here. This stays within
        // the transaction so that the new account and its device belong together.
        linkDevice(id, kind, deviceId, false);
    });
    return id;
}

void Directory::linkDevice(const std::string& account, backend::DeviceKind kind, const std::string& deviceId,
                           bool force) {
    const auto owner = accountOfDevice(kind, deviceId);
    // Linking a device again to its own account changes nothing, and passes even when the account
    // is at its limit.
    if (owner == account) return;
    require(force || !owner, ServiceError::LinkedAccountAlreadyClaimed, "The device belongs to another account");
    // `force` lifts only the rule about another owner; a device taken over still counts towards
    // the limit of its new account.
    require(database_.number("SELECT count(*) FROM devices WHERE account = ?", {account}) < kMostDevices,
            ServiceError::LimitExceeded, "The account has too many devices");
    // In this order, since a link counts before any note that a reset took it away.
    const std::string digest = deviceDigest(kind, deviceId);
    // When forced, this takes the device from its former owner by replacing the row with the same
    // digest.
    database_.run("INSERT OR REPLACE INTO devices VALUES (?, ?)", {digest, account});
    database_.run("DELETE FROM unlinked_devices WHERE digest = ?", {digest});
}

void Directory::unlinkAll(const std::string& account) {
    // Has to come before the delete, since it copies the rows that the delete removes. The copies
    // are what `accountUnlinkedFrom` reads.
    database_.run("INSERT OR REPLACE INTO unlinked_devices SELECT digest, account FROM devices WHERE account = ?",
                  {account});
    database_.run("DELETE FROM devices WHERE account = ?", {account});
    // Written directly instead of through `unlinkSocial`, which refuses an account that has no
    // link.
    database_.run("UPDATE accounts SET social_id = NULL WHERE id = ?", {account});
}

std::optional<std::string> Directory::accountUnlinkedFrom(backend::DeviceKind kind, const std::string& deviceId) const {
    return database_.text("SELECT account FROM unlinked_devices WHERE digest = ?", {deviceDigest(kind, deviceId)});
}

void Directory::checkCredentials(const std::string& account, const std::string& username,
                                 const std::string& email) const {
    checkEmail(email);
    checkName(username);
    require(!find(Identifier::Email, email), ServiceError::EmailAddressNotAvailable, "The address is in use");
    require(!find(Identifier::Username, username), ServiceError::UsernameNotAvailable, "The user name is in use");
    // `get` refuses an unknown account first. An empty address stands for none, so credentials can
    // be added only once.
    require(get(account).email.empty(), ServiceError::AccountAlreadyLinked, "The account has an address already");
}

void Directory::addCredentials(const std::string& account, const std::string& username, const std::string& email,
                               const std::string& passwordHash) {
    // Checked again at the moment of writing, since a name or address may have been taken after an
    // earlier check. The password arrives hashed, so `checkPassword` has to be applied before
    // this.
    checkCredentials(account, username, email);
    database_.run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE id = ?",
                  {username, email, passwordHash, account});
}

void Directory::setPasswordHash(const std::string& account, const std::string& passwordHash) {
    database_.run("UPDATE accounts SET password_hash = ? WHERE id = ?", {passwordHash, account});
}

std::optional<SocialUser> Directory::findSocialUser(const std::string& name) const {
    const auto rows = database_.rows("SELECT id, password_hash FROM social_users WHERE name = ?", {name});
    return rows.empty() ? std::nullopt : std::optional{SocialUser{rows[0][0], rows[0][1]}};
}

std::string Directory::createSocialUser(const std::string& name, const std::string& passwordHash) {
    require(!findSocialUser(name), ServiceError::UsernameNotAvailable, "Somebody has just taken that name");
    // The prefix keeps these ids apart from account ids, which are drawn from the same source at
    // the same length.
    std::string id = "social-" + secrets_.randomText(kIdBytes);
    database_.run("INSERT INTO social_users VALUES (?, ?, ?)", {id, name, passwordHash});
    return id;
}

std::optional<std::string> Directory::accountOfSocialUser(const std::string& socialId) const {
    return database_.text("SELECT id FROM accounts WHERE social_id = ?", {socialId});
}

void Directory::linkSocial(const std::string& account, const std::string& socialId, bool force) {
    const auto owner = accountOfSocialUser(socialId);
    if (owner == account) return;
    // `force` covers both conflicts: the link that this account already has is overwritten, and
    // one held by another account is moved.
    require(force || get(account).socialId.empty(), ServiceError::AccountAlreadyLinked,
            "The account has a link already");
    require(force || !owner, ServiceError::LinkedAccountAlreadyClaimed, "It is linked to another account");
    database_.transaction([&] {
        // The former owner loses the link first, so that two accounts never hold one social id and
        // `accountOfSocialUser` has a single answer. It cannot be refused for want of a link, as
        // the owner was found by it.
        if (owner) unlinkSocial(*owner);
        database_.run("UPDATE accounts SET social_id = ? WHERE id = ?", {socialId, account});
    });
}

void Directory::unlinkSocial(const std::string& account) {
    // The condition on `social_id` makes an account without a link count as 0 changes, which the
    // next check turns into a refusal.
    const int changed =
        database_.run("UPDATE accounts SET social_id = NULL WHERE id = ? AND social_id NOTNULL", {account});
    require(changed == 1, ServiceError::AccountNotLinked, "The account has no such link");
}

}  // namespace varlo::server
