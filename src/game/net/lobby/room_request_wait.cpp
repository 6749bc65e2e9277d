/*
 * Runs one wait for a room from start to finish. An overlay covers the screen until a refusal, a
 * notice from the room service or the overlay's own time-out reaches `fail`, which ends the wait
 * and puts the reason in a popup. The overlay's reference doubles as the sign that a wait is on,
 * so `end` both uncovers the screen and shuts out later failures.
 */
#include "game/net/lobby/room_request_wait.h"

#include <string>

#include "engine/ui/widgets/button.h"
#include "game/net/game_network_manager.h"
#include "game/net/popups/error_popup.h"
#include "game/shell/loading/loading_animator_controller.h"

namespace varlo::net {
namespace {

using Failure = RoomRequestWait::Failure;
using Request = RoomRequestWait::Request;

struct Wording {
    std::string title;
    std::string message;
};

Wording wordingOf(Request request, Failure failure, const std::string& reason) {
    const std::string failed = request == Request::MakeRoom ? "Can't make a room" : "Can't join";
    switch (failure) {
        case Failure::NoAnswer:
            return {failed, "The game server did not answer in time. Please try again."};
        case Failure::NotMade:
            return {"Can't make a room", "The room could not be made. Please try again."};
        case Failure::Gone:
            return {"Game No Longer Exists", "The game you were trying to connect to no longer exists"};
        case Failure::ConnectionLost:
            return {failed, "The connection to the game server was lost. Please try again."};
        case Failure::NoPlace:
            // The server says whose places are taken and when one comes free.
            return {failed, reason.empty() ? "The game server is full. Please try again later." : reason + "."};
    }
    return {failed, ""};
}

}  // namespace

void RoomRequestWait::begin(Request request, GameNetworkManager& manager) {
    request_ = request;
    manager_ = manager;
    waiter_ = manager.awaitRoom(guarded(*this, [this](RoomWaiter::Refusal refusal) {
        // Only NotMade is told apart; any other refusal reads as a game that is gone.
        fail(refusal == RoomWaiter::Refusal::NotMade ? Failure::NotMade : Failure::Gone);
    }));
    // Added while a notice is being told, it hears only those that come after.
    service<rooms::RoomService>().addListener(*this, *this);
    shell::LoadingAnimatorController& overlay = shell::showLoadingOverlay(world());
    overlay.onFailCallback = guarded(*this, [this] { fail(Failure::NoAnswer); });
    overlay_ = overlay.object();
}

void RoomRequestWait::end() {
    service<rooms::RoomService>().removeListener(*this);
    // Each reference is emptied before its object is given up, so a call back into this component
    // already finds the wait over.
    if (overlay_) destroy(*std::exchange(overlay_, {}));
    const Ref<GameNetworkManager> manager = std::exchange(manager_, {});
    const std::shared_ptr<RoomWaiter> waiter = std::exchange(waiter_, {});
    if (manager && waiter) manager->abandonRoomRequest(*waiter);
}

void RoomRequestWait::fail(Failure failure, const std::string& reason) {
    // The first failure wins: a connection lost after a time-out stops here and opens no second
    // popup.
    if (!waiting()) return;
    // This leaves `request_` in place, and the wording below still needs it.
    end();

    const auto [title, message] = wordingOf(request_, failure, reason);
    GameObject* popup = showErrorPopup(world(), title, message, nullptr);
    if (!popup) return;
    popup->setName(kPopupName);
    // The handler is set only now because it must hold the popup that it closes. The popup may be
    // gone by the time it runs, hence the check.
    popup->require<ErrorPopup>().button->onClick = guarded(*this, [this, failure, shown = Ref<GameObject>{*popup}] {
        if (shown) destroy(*shown);
        if (onFailureRead) onFailureRead(failure);
    });
}

}  // namespace varlo::net
