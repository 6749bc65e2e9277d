#pragma once

#include <map>
#include <string>

#include "drive/driver.h"

namespace varlo::drive {

struct MonkeyReport {
    int taps = 0;
    int strokes = 0;
    int disruptions = 0;
    /// Players who left a match of three or four while the turn of a silent player was handed on.
    int leavesInHandOvers = 0;
    /// Those after which the players left, undisturbed, agreed that the turn had gone on.
    int agreementsAfterLeaves = 0;
    int matchesBegun = 0;
    int matchesFinished = 0;
    int itemsBought = 0;
    /// Spending while the account link breaks: a room fee with the link down, a link cut at a match's start, a gold
    /// ticket exchanged and an item bought with the link cut before the answer.
    int feesWithoutLink = 0;
    int cutsAtStart = 0;
    int exchangesCut = 0;
    int purchasesCut = 0;
    /// A device's room link lost, cut or given up for a solo game, while a bot that had just joined it chose a colour.
    int roomLinksLostAsABotChose = 0;
    /// Times that the balances of a device and the server were compared once its orders were settled.
    int settledComparisons = 0;
    /// Seconds spent in each scene, over all devices.
    std::map<std::string, float> scenes;
};

/// Plays four devices at random, with pauses, cut and lagging links, links lost as a bot chooses its colour, games that
/// stall or run slow, leaves while a silent player's turn is handed on, and restarts, under an `Audit` each. Now and
/// then, and at the end, every device must find its way home. Throws a `Failure` for the first fault; the same seed
/// repeats it.
MonkeyReport runMonkey(Driver& driver, uint64_t seed, float seconds);

}  // namespace varlo::drive
