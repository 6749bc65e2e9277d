#pragma once

#include "engine/core/clock.h"
#include "server/accounts/directory.h"
#include "server/accounts/profiles.h"
#include "services/cloud/cloud.h"

namespace varlo::server {

/// The realtime database, with the rules for who may read and write what. `player` is whoever is asking.
class CloudStore {
public:
    CloudStore(Database& database, const Directory& directory, const Profiles& profiles, const Clock& clock)
        : database_(database), directory_(directory), profiles_(profiles), clock_(clock) {}

    cloud::Snapshot read(const std::string& player, const cloud::Path& path) const;
    /// Only for the owner of an inbox.
    std::vector<cloud::Child> childrenAfter(const std::string& player, const cloud::Path& path,
                                            const std::string& key) const;
    void set(const std::string& player, const cloud::Path& path, const std::string& value);
    /// The child as it was stored, with the sender's name as the server knows it. `origin` is the network that the
    /// entry came from, by which a full inbox makes way.
    cloud::Child push(const std::string& player, const std::string& origin, const cloud::Path& path,
                      const std::string& value);
    void removeChild(const std::string& player, const cloud::Path& path, const std::string& key);
    void remove(const std::string& player, const cloud::Path& path);
    void removeExpired();

private:
    int64_t now() const { return clock_.utcNow().time_since_epoch().count(); }
    void makeRoomFor(const std::string& writer, const cloud::Path& path);
    void checkInvitation(const std::string& writer, const std::string& receiver, const std::string& value) const;
    std::vector<cloud::Child> children(const std::string& player, const cloud::Path& path,
                                       const std::string& after) const;

    Database& database_;
    const Directory& directory_;
    const Profiles& profiles_;
    const Clock& clock_;
};

}  // namespace varlo::server
