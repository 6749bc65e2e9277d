#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/wire/codec.h"
#include "services/wire/transport.h"

namespace varlo::test {

/// One link that speaks the wire itself, as a modified game would: it asks without waiting and keeps every answer.
struct RawClient {
    RawClient(wire::Transport& way, wire::Channel channel) : link(way.open(channel)) {}

    /// The id of the request.
    int send(wire::Request::Body body) {
        link->send(wire::encode(wire::Request{++lastRequest, std::move(body)}));
        return lastRequest;
    }
    /// Takes what has come; true while the link lasts.
    bool take() {
        wire::Arrivals arrivals = link->take();
        for (const std::string& message : arrivals.messages) {
            bytesReceived += message.size();
            const auto response = wire::decodeResponse(message);
            if (response && response->id != 0) answers[response->id] = response->body;
        }
        ended |= arrivals.ended.has_value();
        return !ended;
    }
    template <class T>
    const T* answerTo(int request) const {
        const auto found = answers.find(request);
        return found == answers.end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::unique_ptr<wire::Link> link;
    int lastRequest = 0;
    std::map<int, wire::Response::Body> answers;
    size_t bytesReceived = 0;
    bool ended = false;
};

}  // namespace varlo::test
