#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::net {

/// Sends messages, and lets in those events that are well formed, timely and their sender's to send.
///
/// Twice in a match there is no scene to act on: before the pre-game room is ready, and while the match scene loads.
/// What arrives then waits, and is handled in its order afterwards.
class EventChannel final : public NetworkPart, public Referable {
public:
    using NetworkPart::NetworkPart;

    /// To the other devices, when there are any and they would still take it.
    void raise(const Message& message, const rooms::EventOptions& options = {});
    /// On this device alone.
    void apply(const Message& message);
    /// Everywhere.
    void send(const Message& message);
    /// The master's hand-over of a silent device's turn. It reaches this device too, in its place among the events of
    /// the room, and each device judges it there by the same rule, so that the master takes it only where the others
    /// do: not when the holder was heard before it.
    void handOverSilentTurn(int seat);
    void receive(uint8_t code, const rooms::Value& content, int sender);
    /// Who hands on a silent device's turn: the room's master or, when the turn is the master's own, the player who has
    /// been in the room the longest after it, so that the master's silence cannot hold the match either. -1 outside a
    /// room.
    int handerOfSilentTurns() const;
    /// When, on the clock of the turn, the last event from that player was let in, or, for this device, when it
    /// raised its last; or, while it holds the turn, when the room passed its last on, since the others count its
    /// silence from there.
    double lastHeardFrom(int playerID) const;

    bool colorSelectionSceneLoaded() const { return colorSelectionSceneLoaded_; }
    void setColorSelectionSceneLoaded();
    /// Runs `action` now or, while the match scene loads, in its place among the events that wait.
    void inOrder(std::function<void()> action);
    void replay();

private:
    enum class Admission { Now, Kept };
    /// The master's hand-over of a silent device's turn, which came before this device had heard that device
    /// silent for long enough itself. It names players, not seats, since a leave moves the seats meanwhile.
    struct KeptTakeOver {
        int turn = 0;
        /// The player that it hands the turn to.
        int to = 0;
        int sender = 0;
        double keptAt = 0;
    };

    bool mustWait(uint8_t code) const;
    /// These two throw a `BadEvent`.
    Admission admit(const Message& message, int sender);
    /// The master's hand-over of a turn that is not its own.
    Admission admitTakeOver(int seat, int sender);
    /// The seat that the master handed the turn to plays it, so the others took that hand-over.
    bool takeKeptTakeOverFor(int seat);
    /// The seat that it hands the turn to now: that of the player it named or, should that player have left, of whoever
    /// took its place, as on the devices that took it before the leave.
    int seatOf(const KeptTakeOver& kept) const;
    void takeOver(const KeptTakeOver& kept);
    Routine takeOverAtOwnGrace();
    bool holdsTurn() const;
    void heard(int playerID);
    /// The longest that the holder of the turn has been silent here since its time ran out.
    float longestSilenceOfHolder() const;
    double now() const;

    bool colorSelectionSceneLoaded_ = false;
    std::vector<std::function<void()>> eventCache_;
    std::map<int, double> lastHeard_;
    std::optional<KeptTakeOver> keptTakeOver_;
    struct {
        int turn = 0;
        float longest = 0;
    } holderSilence_;
    RoutineHandle graceWait_;
};

}  // namespace varlo::net
