#pragma once

#include <deque>

#include "services/wire/codec.h"
#include "services/wire/transport.h"

namespace varlo::test {

/// A link to this server that behaves as one to the version before `TakeBack`: it tells nothing of what it reads,
/// drops the link at a request that it does not know, and sells no exchange that pays its own coins.
class OlderServerLink final : public wire::Link {
public:
    explicit OlderServerLink(std::unique_ptr<wire::Link> link) : link_(std::move(link)) {}

    void send(std::string message) override {
        if (!link_) return;
        const auto request = wire::decodeRequest(message);
        if (!request || request->body.index() >= wire::kRequestKindsUntold) return link_.reset();
        const auto* buy = std::get_if<wire::Buy>(&request->body);
        if (buy && buy->purchase.itemId == "gold_ticket_for_coins") {
            const ServiceError unknown{ServiceError::ItemNotFound, "There is no such item in that catalogue"};
            return own_.push_back(wire::encode(wire::Response{request->id, unknown}));
        }
        link_->send(std::move(message));
    }

    wire::Arrivals take() override {
        if (!link_) return {{}, "closed"};
        wire::Arrivals arrivals = link_->take();
        std::erase_if(arrivals.messages, [](const std::string& message) {
            const auto response = wire::decodeResponse(message);
            return response && response->id == 0 && std::holds_alternative<int>(response->body);
        });
        for (; !own_.empty(); own_.pop_front()) arrivals.messages.push_back(std::move(own_.front()));
        return arrivals;
    }

private:
    std::unique_ptr<wire::Link> link_;
    /// Its answers of its own.
    std::deque<std::string> own_;
};

}  // namespace varlo::test
