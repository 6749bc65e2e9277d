/*
 * Publishes matches as small files in a shared folder and finds those of other processes there. A
 * creator writes its advert, then holds an exclusive lock on the file; readers take a file for a
 * live match only while it is locked. Listing shows no port or access token, which `joinMatch`
 * hands over once the password fits.
 */
#include "services/direct/match_maker.h"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <unistd.h>

#include "services/direct/packing.h"

namespace varlo::direct {
namespace fs = std::filesystem;
namespace {

struct Advert {
    MatchInfo match;
    std::string name;
    int advertised = 0;
    int domain = 0;
    std::string passwordHash;

    // Serves both `Writer` and `Reader`, so the two cannot disagree on the order. Changing it
    // makes adverts unreadable to processes that still use the old order.
    void fields(auto& stream) {
        for (std::string* text : {&match.id, &match.accessToken, &name, &passwordHash}) stream.field(*text);
        for (int* number : {&match.seats, &match.port, &advertised, &domain}) stream.field(*number);
    }
};

std::string randomText() {
    std::array<unsigned char, 16> bytes{};
    // Two digits for each byte and a closing zero: 16 bytes make a text of 32 characters.
    std::array<char, 2 * bytes.size() + 1> hex{};
    randombytes_buf(bytes.data(), bytes.size());
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

// Nothing means that hashing failed. An empty password gives an empty text, which marks a match
// that is open to everyone.
std::optional<std::string> hashOf(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (!password.empty() &&
        crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return hash.data();
}

bool isHeld(const fs::path& file) {
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    // A shared lock, so that two processes looking at once do not take each other for the creator.
    // It is refused while the creator has its exclusive one, and closing the handle gives it back.
    const bool held = flock(handle, LOCK_SH | LOCK_NB) != 0;
    close(handle);
    return held;
}

std::vector<Advert> liveAdverts(const fs::path& folder, std::error_code& error) {
    std::vector<Advert> adverts;
    // A folder that nobody has created yet means no matches, not an error.
    if (!fs::exists(folder, error)) return adverts;
    for (const auto& entry : fs::directory_iterator{folder, error}) {
        if (!isHeld(entry.path())) continue;
        // One byte more than allowed, so that too long a file shows: 1401 bytes read make the
        // `Reader` fail, while 1400 can pass.
        std::string bytes(kLongestMessage + 1, '\0');
        bytes.resize(std::ifstream{entry.path(), std::ios::binary}.read(bytes.data(), std::ssize(bytes)).gcount());
        Reader reader{bytes};
        Advert advert;
        advert.fields(reader);
        if (reader.complete()) adverts.push_back(std::move(advert));
    }
    // Directory order is unspecified; sorting keeps the pages of a listing consistent from one
    // call to the next.
    std::ranges::sort(adverts, {}, [](const Advert& advert) { return advert.match.id; });
    return adverts;
}

}  // namespace

// Processes see each other's matches only when they arrive at the same folder.
fs::path MatchMaker::defaultFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) return fs::path{runtime} / "varlo-matches";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".cache/varlo/matches";
}

Result<MatchInfo> MatchMaker::createMatch(const MatchRequest& request, int port) {
    // Comes before the checks, so even a request that fails ends the earlier match.
    withdraw();
    // The library must be initialised before the hashing here and the random texts below.
    const auto passwordHash = sodium_init() < 0 ? std::nullopt : hashOf(request.password);
    if (!passwordHash) return ServiceError{ServiceError::ServerFault, "out of memory"};
    Advert advert{{randomText(), request.seats, port, randomText()},
                  request.name,
                  request.advertised,
                  request.domain,
                  *passwordHash};
    Writer writer;
    advert.fields(writer);
    const std::string& bytes = writer.bytes();
    // The same limit that the `Reader` sets, checked before there is a file. Two seats are the
    // least, since the host takes one.
    if (request.seats < 2 || bytes.size() > kLongestMessage)
        return ServiceError{ServiceError::InvalidParams, "too few seats, or too long a name"};

    std::error_code reportedByOpen;
    fs::create_directories(folder_, reportedByOpen);
    ownFile_ = folder_ / advert.match.id;
    // Only this user may open the file, which holds the access token.
    ownLock_ = open(ownFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The lock comes after the write, so a file that is seen as held is already whole. It waits
    // instead of giving up, since a reader may be holding its brief shared lock.
    if (ownLock_ >= 0 && write(ownLock_, bytes.data(), bytes.size()) == std::ssize(bytes) &&
        flock(ownLock_, LOCK_EX) == 0)
        return advert.match;
    // Built before `withdraw`, whose system calls could overwrite `errno`.
    const ServiceError failure{ServiceError::ServerFault, folder_.string() + ": " + std::strerror(errno)};
    withdraw();
    return failure;
}

void MatchMaker::withdraw() {
    if (ownLock_ < 0) return;
    // Unlinked while still locked. The exchange makes a second call do nothing.
    unlink(ownFile_.c_str());
    close(std::exchange(ownLock_, -1));
}

Result<std::vector<MatchListing>> MatchMaker::listMatches(const MatchQuery& query) const {
    std::error_code error;
    std::vector<MatchListing> page;
    int toSkip = query.page * query.pageSize;
    for (const Advert& advert : liveAdverts(folder_, error)) {
        const bool isPrivate = !advert.passwordHash.empty();
        const bool wanted = advert.advertised != 0 && advert.domain == query.domain &&
                            (query.includePrivate || !isPrivate) &&
                            advert.name.find(query.nameFilter) != std::string::npos;
        // Only wanted adverts count towards the skipping. For page 1 of 20, the first twenty bring
        // `toSkip` from 20 to 0, and the twenty-first is the first on the page.
        if (wanted && toSkip-- <= 0 && std::ssize(page) < query.pageSize)
            page.push_back({advert.match.id, advert.name, advert.match.seats, isPrivate});
    }
    if (error) return ServiceError{ServiceError::ServerFault, error.message()};
    return page;
}

Result<MatchInfo> MatchMaker::joinMatch(const std::string& id, const std::string& password) const {
    std::error_code sameAsGone;
    for (const Advert& advert : liveAdverts(folder_, sameAsGone)) {
        // The id is enough: a match that is not advertised, or is in another domain, can be joined
        // too.
        if (advert.match.id != id) continue;
        const bool admitted = advert.passwordHash.empty() ||
                              (sodium_init() >= 0 && crypto_pwhash_str_verify(advert.passwordHash.c_str(),
                                                                              password.data(), password.size()) == 0);
        if (!admitted) return ServiceError{ServiceError::NotAuthorized, "wrong password"};
        return advert.match;
    }
    return ServiceError{ServiceError::RoomUnavailable, "the match has ended"};
}

}  // namespace varlo::direct
