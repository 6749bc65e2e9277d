#include "server/core/hub.h"

#include "engine/core/log.h"
#include "server/core/refusal.h"
#include "services/wire/codec.h"

namespace varlo::server {

Bytes encodeNotice(wire::Response::Body notice) {
    return std::make_shared<const std::string>(wire::encode(wire::Response{0, std::move(notice)}));
}

void Hub::opened(ClientId id, std::shared_ptr<Peer> peer, std::string address) {
    clients_[id] = {std::move(peer), std::move(address), clock_.elapsed()};
}

void Hub::received(ClientId id, std::string_view message) {
    const auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client& client = found->second;
    client.lastHeard = clock_.elapsed();

    if (message.size() > wire::longestRequest(limits_.channel)) return drop(id, "its message was too long");
    const int cost = 1 + static_cast<int>(message.size() / kBytesPerMessage);
    if (!client.allowance.spend(limits_.messages, client.lastHeard, cost)) return drop(id, "it was flooding");
    const auto request = wire::decodeRequest(message);
    if (!request) return drop(id, "its message was malformed");

    const Caller caller{id, request->id};
    if (std::holds_alternative<wire::Ping>(request->body)) return answer(caller, Done{});
    attempt(caller, [&] { dispatch(caller, request->body); });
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
    attempt({}, [&] { onTick(); });
}

void Hub::send(ClientId id, const Bytes& message, Delivery delivery) {
    if (const auto found = clients_.find(id); found != clients_.end()) found->second.peer->send(message, delivery);
}

void Hub::answer(const Caller& caller, wire::Response::Body body) {
    if (caller.request == 0) return;
    send(caller.client, std::make_shared<const std::string>(encode(wire::Response{caller.request, std::move(body)})));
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

void Hub::drop(ClientId id, std::string_view reason) {
    const Client& client = clients_.at(id);
    log_.warning("Dropped a client at {}: {}", client.address, reason);
    client.peer->close();
    closed(id);
}

}  // namespace varlo::server
