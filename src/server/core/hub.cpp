#include "server/core/hub.h"

#include "engine/core/log.h"
#include "server/core/refusal.h"
#include "services/wire/codec.h"

namespace varlo::server {

Bytes encodeNotice(wire::Response::Body notice) {
    return std::make_shared<const std::string>(wire::encode(wire::Response{0, std::move(notice)}));
}

void Hub::opened(ClientId id, std::shared_ptr<Peer> peer, Origin origin) {
    // Which requests the device may send.
    static const Bytes kinds = encodeNotice(wire::Response::Body{std::in_place_type<int>, wire::kRequestKinds});
    peer->send(kinds, Delivery::Reliable);
    clients_[id] = {std::move(peer), std::move(origin), clock_.elapsed()};
}

void Hub::received(ClientId id, std::string_view message) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client& client = found->second;
    client.lastHeard = clock_.elapsed();

    if (message.size() > wire::longestRequest(limits_.channel)) return drop(id, "its message was too long");
    const int cost = 1 + static_cast<int>(message.size() / kBytesPerMessage);
    if (!spend(client, cost)) return drop(id, "it was flooding");
    const auto request = wire::decodeRequest(message);
    // One of a later version's requests is refused, so that a device of that version keeps its link and learns.
    if (const auto unknown = request ? std::nullopt : wire::idOfUnknownRequest(message))
        return answer({id, *unknown},
                      ServiceError{ServiceError::UnknownRequest, "This server does not know that request"});
    if (!request) return drop(id, "its message was malformed");

    const Caller caller{id, request->id};
    if (std::holds_alternative<wire::Ping>(request->body)) return answer(caller, Done{});
    const uint64_t workBefore = workDone();
    handling_ = id;
    attempt(caller, [&] { dispatch(caller, request->body); });
    handling_ = 0;
    // Handlers never close a link, but the client is looked up again all the same.
    if (const auto still = clients_.find(id); still != clients_.end()) {
        still->second.steps += workDone() - workBefore;
        if (!settle(still->second)) drop(id, "its requests cost too much");
    }
}

void Hub::closed(ClientId id) {
    if (clients_.erase(id) > 0) attempt({}, [&] { onClosed(id); });
}

void Hub::tick() {
    const Duration now = clock_.elapsed();
    std::vector<ClientId> silent;
    for (const auto& [id, client] : clients_)
        if (now - client.lastHeard > limits_.silence) silent.push_back(id);
    for (const ClientId id : silent) drop(id, "it fell silent");
    addressLog_.sweep();
    attempt({}, [&] { onTick(); });
}

void Hub::send(ClientId id, const Bytes& message, Delivery delivery) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    // What a request brings back to its own sender is part of its cost; what others cause is not.
    if (id == handling_) found->second.bytesSent += message->size();
    found->second.peer->send(message, delivery);
}

void Hub::answer(const Caller& caller, wire::Response::Body body) {
    const auto found = clients_.find(caller.client);
    if (caller.request == 0 || found == clients_.end()) return;
    const Bytes message = std::make_shared<const std::string>(encode(wire::Response{caller.request, std::move(body)}));
    // A late answer is charged with the client's next request.
    found->second.bytesSent += message->size();
    found->second.peer->send(message, Delivery::Reliable);
}

void Hub::attempt(const Caller& caller, const std::function<void()>& work) {
    try {
        work();
    } catch (const Refusal& refusal) {
        answer(caller, refusal.error());
    } catch (const std::exception& failure) {
        log_.error("Error: a request failed inside the server: {}", failure.what());
        answer(caller, ServiceError{ServiceError::ServerFault, "The server could not do that"});
    }
}

bool Hub::spend(Client& client, int cost) {
    if (!client.allowance.spend(limits_.messages, clock_.elapsed(), cost)) return false;
    // The links of one origin share its allowance, so that opening more of them buys no more work.
    return !limits_.sharedByOrigin || client.origin.local || origins_.spend(client.origin.address, cost);
}

bool Hub::settle(Client& client) {
    const uint64_t cost = client.steps / limits_.workPerMessage + client.bytesSent / kBytesSentPerMessage;
    client.steps %= limits_.workPerMessage;
    client.bytesSent %= kBytesSentPerMessage;
    return cost == 0 || spend(client, static_cast<int>(cost));
}

void Hub::drop(ClientId id, std::string_view reason) {
    const Client& client = clients_.at(id);
    addressLog_.warning(client.origin.address, "Dropped a client at {}: {}", client.origin.address, reason);
    client.peer->close();
    closed(id);
}

}  // namespace varlo::server
