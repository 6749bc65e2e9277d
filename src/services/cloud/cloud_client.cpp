/*
 * Turns the calls of the cloud interface into requests on the account link, and the link's notices
 * into calls of listeners and message handlers. It remembers the watched nodes with the last key
 * seen in each, the topic and the messaging token, so that a resumed link can be given the same
 * session again.
 */
#include "services/cloud/cloud_client.h"

#include <utility>

namespace varlo::cloud {

CloudClient::CloudClient(wire::AccountLink& link) : link_(link) {
    link_.onNotice = [this](const wire::Response::Body& notice) { handleNotice(notice); };
    // Resuming is a list that others can join, whereas `onNotice` above is a single slot that this
    // client takes. Both callbacks hold `this`.
    link_.onResumed.emplace_back([this] { restoreSession(); });
}

void CloudClient::signInAnonymously(Reply<User> reply) {
    link_.call(wire::CloudSignIn{}, [this, reply = std::move(reply)](const Result<wire::CloudUser>& user) {
        if (user) messagingToken_ = user->messagingToken;
        // After a failed sign-in this offers nothing, unless an earlier one has left a token.
        offerToken();
        if (reply) reply(user ? Result<User>{User{user->id, "anonymous"}} : user.error());
    });
}

void CloudClient::read(const Path& path, Reply<Snapshot> reply) {
    link_.call(wire::ReadNode{path}, std::move(reply));
}

void CloudClient::set(const Path& path, const std::string& value, Reply<> reply) {
    link_.call(wire::SetNode{path, value}, std::move(reply));
}

void CloudClient::push(const Path& path, const std::string& value, Reply<std::string> reply) {
    link_.call(wire::PushChild{path, value}, std::move(reply));
}

void CloudClient::removeChild(const Path& path, const std::string& key, Reply<> reply) {
    link_.call(wire::RemoveChild{path, key}, std::move(reply));
}

void CloudClient::remove(const Path& path, Reply<> reply) {
    link_.call(wire::RemoveNode{path}, std::move(reply));
}

void CloudClient::listen(const Path& path, ChildListener listener) {
    // This also empties `lastKey`, so a new listener gets the node's children from the first one
    // on.
    watches_[path] = {std::move(listener)};
    requestChildren(path);
}

void CloudClient::requestChildren(const Path& path) {
    link_.call(wire::Listen{path, watches_.at(path).lastKey}, [this, path](const Result<>& result) {
        // Looked up afresh, since the watch may have been dropped before the answer came. A
        // failure is told to the listener but leaves the watch in place.
        const auto watch = watches_.find(path);
        if (!result && watch != watches_.end()) ChildListener{watch->second.listener}(result.error());
    });
}

void CloudClient::onMessagingToken(std::function<void(const std::string&)> handler) {
    tokenHandler_ = std::move(handler);
    offerToken();
}

void CloudClient::offerToken() {
    if (!tokenHandler_ || messagingToken_.empty()) return;
    // Handler and token may come in either order; whichever is second gets here. The exchange
    // empties `tokenHandler_`, so that a later sign-in does not call it again.
    link_.post([handler = std::exchange(tokenHandler_, {}), token = messagingToken_] { handler(token); });
}

void CloudClient::subscribe(const std::string& topic, Reply<> reply) {
    topic_ = topic;
    link_.call(wire::Subscribe{topic}, std::move(reply));
}

void CloudClient::handleNotice(const wire::Response::Body& notice) {
    if (const auto* added = std::get_if<wire::ChildAdded>(&notice)) {
        const auto watch = watches_.find(added->path);
        // Children can be sent again after a resume. With `lastKey` at "b", a repeated "a" or "b"
        // is dropped and "c" passes.
        if (watch == watches_.end() || added->child.key <= watch->second.lastKey) return;
        // Must precede the call, because the listener may clear `watches_` and leave `watch`
        // dangling.
        watch->second.lastKey = added->child.key;
        // A copy, since a listener may stop listening.
        ChildListener{watch->second.listener}(added->child);
    } else if (const auto* message = std::get_if<wire::TopicMessage>(&notice)) {
        // Loops over a copy of the list, since a handler may add another and so move the vector's
        // elements.
        for (const MessageHandler& handler : std::vector{messageHandlers_}) handler(message->topic, message->text);
    }
}

void CloudClient::restoreSession() {
    if (messagingToken_.empty()) return;
    // The sign-in goes first, as the requests after it belong to its session. Each watch then asks
    // from its own `lastKey`.
    link_.call(wire::CloudSignIn{}, {});
    for (const auto& [path, watch] : watches_) requestChildren(path);
    if (!topic_.empty()) link_.call(wire::Subscribe{topic_}, {});
}

}  // namespace varlo::cloud
