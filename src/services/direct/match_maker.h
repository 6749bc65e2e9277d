#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/result.h"

namespace varlo::direct {

struct MatchRequest {
    std::string name;
    int seats = 4;
    bool advertised = true;
    std::string password;
    /// Matches are listed only within their domain.
    int domain = 0;
};

struct MatchListing {
    std::string id;
    std::string name;
    int seats = 0;
    bool isPrivate = false;
};

struct MatchQuery {
    int page = 0;
    int pageSize = 20;
    std::string nameFilter;
    bool includePrivate = false;
    int domain = 0;
};

/// What it takes to reach a match.
struct MatchInfo {
    std::string id;
    int seats = 0;
    int port = 0;
    std::string accessToken;
};

/// Finds the matches of one user's processes on this machine. Each is a file that its creator keeps locked, so a
/// match goes with its process.
class MatchMaker {
public:
    static std::filesystem::path defaultFolder();

    explicit MatchMaker(std::filesystem::path folder = defaultFolder()) : folder_(std::move(folder)) {}
    MatchMaker(const MatchMaker&) = delete;
    MatchMaker& operator=(const MatchMaker&) = delete;
    ~MatchMaker() { withdraw(); }

    /// Replaces the one that this match-maker created before.
    Result<MatchInfo> createMatch(const MatchRequest& request, int port);
    void withdraw();
    Result<std::vector<MatchListing>> listMatches(const MatchQuery& query) const;
    Result<MatchInfo> joinMatch(const std::string& id, const std::string& password) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path ownFile_;
    int ownLock_ = -1;
};

}  // namespace varlo::direct
