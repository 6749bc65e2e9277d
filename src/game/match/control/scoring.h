#pragma once

#include "engine/core/game_object.h"

namespace varlo::match {

class GameController;
class MapCompletionDotController;
class WhicketCompletionController;

/// The rules of the course: who must pass what, how progress shows, the points, and the end of the match.
class Scoring {
public:
    explicit Scoring(GameController& game) : game_(game) {}

    /// `ball` has touched a hoop's gem or, without `gemHit`, a stake.
    void onMadeItThroughTarget(GameObject& ball, GameObject& target, GameObject* gemHit);
    /// The seat's ball has passed every target but the last, so that passing that one wins.
    bool isOnTheLastTarget(int seat) const;
    /// A completion that is not beyond the seat's progress changes nothing.
    void setPlayerTargetCompletion(int seat, int completion);
    void removeAllMarkersForPlayer(int seat);
    /// Shows the numbers and gems as they stand for that seat.
    void resetNumbersForPlayer(int seat);
    void pointArrowAt(int targetIndex);
    /// A reward gem has arrived.
    void addPointToPlayer(bool isFinal);

    void onGameWon(int winner, int coinsWon, int ticketsWon);
    void leaveMatch();

private:
    int targetCount() const;
    /// Null for a stake, and past the last target.
    WhicketCompletionController* hoopAt(int index) const;
    MapCompletionDotController* dotsAt(int index) const;
    void earnAnotherShot(int seat);
    void burstGems(const GameObject& target);
    void leaveSoloMatch();

    GameController& game_;
};

}  // namespace varlo::match
