#pragma once

#include <vector>

#include "services/result.h"

namespace varlo::cloud {

/// A node of the database. Its two halves travel apart, so no id can reach into another node.
struct Path {
    std::string section;
    /// The player whose node it is; empty in a section that everybody shares.
    std::string owner;

    auto operator<=>(const Path&) const = default;
};

/// The sections there are. docs/server.md says who may read and write each.
inline constexpr const char* kFriendRequests = "FriendRequests";
inline constexpr const char* kAcceptRequest = "AcceptRequest";
inline constexpr const char* kFriendRejections = "FriendRejections";
inline constexpr const char* kConfirmedFriends = "ConfirmedFriends";
inline constexpr const char* kNotificationsQueue = "notificationsQueue";
inline constexpr const char* kIsOnlineQueue = "isOnlineQueue";

struct Child {
    /// Keys sort in the order in which their children were pushed.
    std::string key;
    /// A text, or raw JSON.
    std::string value;
};

struct Snapshot {
    /// What was last `set`; empty for a node that does not exist.
    std::string value;
    /// Of another player's node, only those that the reader wrote.
    std::vector<Child> children;
};

struct User {
    std::string id;
    std::string displayName;
};

/// The realtime database through which players leave each other messages, and push messaging. Its session acts for
/// the account that is logged in to the backend on this device, and its requests keep their order with the backend's.
class Cloud {
public:
    using ChildListener = std::function<void(const Result<Child>&)>;
    using MessageHandler = std::function<void(const std::string& topic, const std::string& text)>;

    virtual ~Cloud() = default;

    virtual void signInAnonymously(Reply<User> reply) = 0;

    virtual void read(const Path& path, Reply<Snapshot> reply) = 0;
    virtual void set(const Path& path, const std::string& value, Reply<> reply = {}) = 0;
    /// Answers with the new child's key.
    virtual void push(const Path& path, const std::string& value, Reply<std::string> reply = {}) = 0;
    virtual void removeChild(const Path& path, const std::string& key, Reply<> reply = {}) = 0;
    virtual void remove(const Path& path, Reply<> reply = {}) = 0;

    /// Hands over each child once: those that are there, then each new one, also across a broken link. It replaces
    /// an earlier listener on that node.
    virtual void listen(const Path& path, ChildListener listener) = 0;
    virtual void stopListening() = 0;

    /// Called once, when the messaging token has arrived.
    virtual void onMessagingToken(std::function<void(const std::string& token)> handler) = 0;
    /// A player may subscribe only to "/topics/user_" and their own id, where friends' online notices arrive.
    virtual void subscribe(const std::string& topic, Reply<> reply = {}) = 0;
    virtual void addMessageHandler(MessageHandler handler) = 0;
};

}  // namespace varlo::cloud
