#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "game/match/records/colors.h"

namespace varlo::bots {
class AIController;
}

namespace varlo::match {

class PlayerController;

/// One participant of a match, human or bot, as every device sees it.
class BasePlayer : public Component {
public:
    virtual void addPoints(int points);
    virtual void setPlayerName(std::string name) { playerName = std::move(name); }
    virtual std::string getPlayerName() const { return playerName; }

    /// Brings the level and its bounds up to date with `playerPoints`.
    void calculateCurrentLevel();
    /// How much of the current level is covered, 0 to 1.
    float percentToNextLevel() const;
    /// The types as labels: "Basic" for "BasicMallet".
    std::string getMalletName() const;
    std::string getBallName() const;

    /// This participant's panel in the match display.
    Ref<GameObject> uiPlayerInfo;
    /// Its ball and mallet; null outside a match scene.
    Ref<PlayerController> playerController;
    Ref<bots::AIController> aiController;
    bool isBot = false;
    std::string playerName;
    std::string profilePicName;
    std::string ballType;
    std::string malletType;
    int attacksUsed = 0;
    /// Strokes made; counted in a solo match only.
    int numberOfHits = 0;
    int gamesPlayed = 0;
    int playerPoints = 0;
    int playerLevel = 0;
    /// How many of the course's targets it has passed.
    int wicketProgress = 0;
    /// The room's id of the device that plays this seat.
    int photonPlayerID = 0;
    int selectedColor = kNoColor;
    int nextLevelPoints = 0;
    int lastLevelPoints = 0;

protected:
    void awake() override { isBot = false; }
    void start() override { wicketProgress = attacksUsed = numberOfHits = 0; }
};

}  // namespace varlo::match
