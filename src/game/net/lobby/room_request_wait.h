#pragma once

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "services/rooms/room_service.h"

namespace varlo::net {

class GameNetworkManager;
struct RoomWaiter;

/// Covers the screen while a room is asked for, until the room's screen loads. A request that fails, or that the
/// server does not answer before the overlay gives up, ends in a popup that says why. It hears only of the requests
/// made while it waits. One that went unanswered is given up for good: a room that it brings later is left at once,
/// nobody is invited to it, and a refusal that comes later is not told. The lobbies, the home screen's list of friends'
/// matches and the invitation all wait through this.
class RoomRequestWait final : public Component, private rooms::RoomListener {
public:
    static constexpr const char* kPopupName = "RoomRequestFailedPopup";

    /// What the player asked for, which the popup names.
    enum class Request { MakeRoom, JoinRoom };
    enum class Failure { NoAnswer, NotMade, Gone, ConnectionLost, NoPlace };

    /// `manager` makes the request, or the connection that comes before it, right after this.
    void begin(Request request, GameNetworkManager& manager);
    bool waiting() const { return static_cast<bool>(overlay_); }
    /// Gives the request up without a word, for a screen that has a reason of its own to tell.
    void end();

    /// Runs once the player has closed the popup; may be empty.
    std::function<void(Failure)> onFailureRead;

private:
    void onServiceFull(const std::string& reason) override { fail(Failure::NoPlace, reason); }
    void onDisconnected() override { fail(Failure::ConnectionLost); }

    /// `reason` is the server's own, where it gave one.
    void fail(Failure failure, const std::string& reason = {});

    Request request_ = Request::MakeRoom;
    Ref<GameObject> overlay_;
    Ref<GameNetworkManager> manager_;
    std::shared_ptr<RoomWaiter> waiter_;
};

}  // namespace varlo::net
