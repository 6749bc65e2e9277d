#pragma once

#include <map>

#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::net {

/// A colour is taken once every other device has granted it. Of two who ask for one colour at once, the player with
/// the lower id gets it.
class ColorClaim final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    void onColorSelected(int color);
    void onColorConfirmed(int color);
    void handleGetColorConfirmationMessage(int color, int askerID);
    void handleReceivedColorConfirmationMessage(const ConfirmColorMsg& answer, int sender);
    /// Throws a `BadEvent` for a colour that the seat cannot have.
    void handleColorTakenMessage(int seat, int color);
    /// A leaver's answer is no longer waited for.
    void onPlayerLeft(int playerID);

private:
    void confirmWhenAllAnswered();

    /// The colour that this device asked for last, which counts against another's claim only while `claiming_`.
    int tmpColorIndex_ = match::kNoColor;
    bool claiming_ = false;
    /// By player id. An answer does not name its colour, but each device answers in the order asked, so only the one
    /// that clears its debt is about the present claim.
    std::map<int, int> answersOwed_;
};

}  // namespace varlo::net
