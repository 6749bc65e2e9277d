#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace varlo::match {

class GameController;
class PlayerController;
class StopwatchController;

/// The marker colour of a colour index; orange for what is none.
Color getColorForIntPos(int colorPos);

/// Makes each seat's pieces, and takes them away when its participant leaves.
class Seats {
public:
    explicit Seats(GameController& game) : game_(game) {}

    PlayerController* addPlayer(int seat);
    /// Puts a piece holder on the tee and makes it the local one.
    void addUserPlayer(GameObject& user);
    void setLocalPlayerPosition(int seat);
    void setPlayerBallColor(const std::string& type, int color, int seat, const std::string& malletType);
    void remove(int seat);

    void showPlayerMallet(int seat);
    void hideAllPlayerMallets();
    /// The camera follows a struck ball straight through the place where its mallet stands, so the mallet fades.
    void fadeMalletAfterStrike(int seat);
    /// Where the seat's mallet stands when it is not drawn back.
    Vec3 malletRestOf(int seat) const;
    /// Null for a seat without a panel.
    StopwatchController* stopwatchOf(int seat) const;
    /// The seat that owns `ball`, or else seat 0.
    int seatOf(const GameObject& ball) const;

private:
    void makeLocal(PlayerController& pieces);
    void aimWith(PlayerController& pieces);

    GameController& game_;
};

}  // namespace varlo::match
