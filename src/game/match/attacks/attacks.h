#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "game/match/attacks/attack_kinds.h"

namespace varlo::match {

class GameController;

/// The attack that the local participant holds, the choice of its target, and the boot and the sledgehammer as every
/// device shows them. Mines are handed to `Placement`.
class Attacks {
public:
    /// As `sledgeHammerTargetedPlayer`.
    static constexpr int kNobody = 5;

    explicit Attacks(GameController& game) : game_(game) {}

    void giveAttack(int attackIndex, GameObject& ball);
    void hold(std::string_view attack);
    void spend();
    /// Shows the attack button when an attack is held.
    void offerHeldAttack();
    /// The attack button's action.
    void toggleAttackMenu();
    void onSelectAttack(std::string_view type);
    void onTappedUser(int seat);
    /// Closes the target choice or cancels a placement, keeping the attack. False when neither was open.
    bool putAway();

    void enableBootAttackMode(int target);
    /// The local participant's boot has arrived at its target's ball.
    void kick(float speed);
    /// Only a kick uses the boot, however often it came out for it; the boot that is out counts once.
    void countKick(int kicker);
    /// Tells the others of a kick of the local boot that they have not heard of yet, before the turn moves on.
    void announceKick();
    void hideBoot();
    /// Only that, without turning back to the player.
    void putBootAway();

    void applySledgeHammerHitToPlayer(int target);
    void onSledgeHammerHit();
    /// Frees the seat's ball from the ground.
    void hideEmbedSurroundForPlayer(int seat);

    void freezeAllBallPhysics();
    void enableAllBallPhysics();
    /// Nothing that was under way outlasts a hand-over.
    void beginTurn();
    void removeSeat(int seat);

    /// Held or in use; empty for none.
    std::string activeAttack;
    bool hasAttack = false;
    /// Cleared by a pick-up, and set again by passing a target.
    bool attackAvailable = true;
    /// The target choice is open.
    bool attackFadeShowing = false;
    /// The boot is out, whoever's it is.
    bool inBootAttackMode = false;
    int targetedPlayer = 0;
    int sledgeHammerTargetedPlayer = kNobody;

private:
    void showFade();
    void hideFade();
    void attack(int target);
    void showDetailsOf(int seat);
    void returnToPlayer();
    Routine SendHideBootAfterDelay();
    Routine returnToPlayerAfterDelay(float delay);
    Routine RemoveSledgehammerAfterDelay();

    GameController& game_;
    /// Whatever is left of the attack that is playing out.
    RoutineHandle aftermath_;
    /// The local boot has kicked, and the others have not been told.
    bool kickUntold_ = false;
    /// The boot came out in this turn, and has not been counted.
    bool bootUncounted_ = false;
};

}  // namespace varlo::match
