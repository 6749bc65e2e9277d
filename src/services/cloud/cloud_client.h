/*
 * Declares the cloud client that works over a shared account link, with the state it needs to
 * restore its session. Requests go straight out through the link, while children and messages come
 * back as notices and are matched against the watches kept here.
 */
#pragma once

#include <map>

#include "services/cloud/cloud.h"
#include "services/wire/account_link.h"

namespace varlo::cloud {

/// The cloud database and messaging of our own server.
class CloudClient final : public Cloud {
public:
    explicit CloudClient(wire::AccountLink& link);

    void signInAnonymously(Reply<User> reply) override;

    void read(const Path& path, Reply<Snapshot> reply) override;
    void set(const Path& path, const std::string& value, Reply<> reply) override;
    void push(const Path& path, const std::string& value, Reply<std::string> reply) override;
    void removeChild(const Path& path, const std::string& key, Reply<> reply) override;
    void remove(const Path& path, Reply<> reply) override;

    void listen(const Path& path, ChildListener listener) override;
    // Sends nothing to the server: children that still arrive find no watch and are dropped.
    void stopListening() override { watches_.clear(); }

    void onMessagingToken(std::function<void(const std::string&)> handler) override;
    void subscribe(const std::string& topic, Reply<> reply) override;
    void addMessageHandler(MessageHandler handler) override { messageHandlers_.push_back(std::move(handler)); }

private:
    struct Watch {
        ChildListener listener;
        // The highest key handed to the listener, or empty before the first; it only moves forward
        // while the watch stands.
        std::string lastKey;
    };

    void requestChildren(const Path& path);
    void offerToken();
    void handleNotice(const wire::Response::Body& notice);
    void restoreSession();

    wire::AccountLink& link_;
    std::map<Path, Watch> watches_;
    // The latest topic asked for, which replaces the one before; only this one is subscribed to
    // again on resuming.
    std::string topic_;
    /// Empty until the sign-in has succeeded.
    std::string messagingToken_;
    // Emptied once the token is on its way to it.
    std::function<void(const std::string&)> tokenHandler_;
    std::vector<MessageHandler> messageHandlers_;
};

}  // namespace varlo::cloud
