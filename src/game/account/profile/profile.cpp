/*
 * Keeps the picture, points and games in step across the player object's fields, the device's
 * settings and the backend's user data. `loadCache` has to fill the fields before `synchronise`,
 * because `merge` compares the backend's counts with them. A change is published at once when
 * there is a login; without one it is not queued, and a later merge sends the count if it finds
 * the backend's lower. Best scores live in the settings alone.
 */
#include "game/account/profile/profile.h"

#include <utility>

#include "engine/core/analytics.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/records.h"
#include "game/account/settings_keys.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {
namespace {

constexpr int kNoScore = -1;

}  // namespace

void Profile::loadCache() {
    PlayerHandler& self = player();
    self.playerName = settings().getString(keys::PLAYER_USERNAME_KEY);
    self.profilePicName = settings().getString(keys::PLAYER_PROFILE_PIC_KEY, BASE_PROFILE_PIC);
    self.gamesPlayed = settings().getInt(keys::PLAYER_GAMES_PLAYED_KEY);
    self.playerPoints = settings().getInt(keys::PLAYER_POINTS_KEY, 1);
    self.calculateCurrentLevel();
}

void Profile::synchronise() {
    backend().getUserData(player().playfabID, forThisAccount([this](const Result<backend::UserData>& data) {
                              if (data) {
                                  merge(*data);
                              } else {
                                  log().error("Error: Failed to get local user data from playfab");
                              }
                              // Runs whether or not the data came; after a failure the fields
                              // still hold this device's values.
                              player().updatePlayerInfoIfHome();
                          }));
}

void Profile::merge(const backend::UserData& data) {
    mergeCount(data, kPointsData, player().playerPoints, keys::PLAYER_POINTS_KEY);
    mergeCount(data, kGamesPlayedData, player().gamesPlayed, keys::PLAYER_GAMES_PLAYED_KEY);
    // A picture has no larger or smaller, so the flag decides which side is newer. Taking the flag
    // down here lets the backend's picture win again at the next merge.
    if (std::exchange(pictureUnsent_, false)) {
        publish(kPictureData, player().profilePicName);
    } else if (const std::string picture = textIn(data, kPictureData); !picture.empty()) {
        player().profilePicName = picture;
    }
    player().calculateCurrentLevel();
}

// With 120 here and 150 on the backend, 150 is taken and cached; with 120 here and 90 there, 120
// is sent; equal counts do nothing. A missing or malformed value leaves the count alone and sends
// nothing.
void Profile::mergeCount(const backend::UserData& data, const char* dataKey, int& count, const char* settingsKey) {
    const std::optional<int> remote = countIn(data, dataKey);
    if (!remote) {
        if (data.contains(dataKey)) log().warning("Skipped the malformed user data \"{}\"", dataKey);
    } else if (*remote > count) {
        count = *remote;
        settings().setInt(settingsKey, count);
    } else if (*remote < count) {
        publish(dataKey, std::to_string(count));
    }
}

void Profile::publish(const char* dataKey, const std::string& value) {
    if (backend().loggedIn()) backend().updateUserData({.write = {{dataKey, value}}}, loggingUpdateFailure());
}

void Profile::setProfilePicture(const std::string& name) {
    settings().setString(keys::PLAYER_PROFILE_PIC_KEY, name);
    player().profilePicName = name;
    // Also clears a flag left by an earlier offline choice, since this newer one is sent right
    // away.
    pictureUnsent_ = !backend().loggedIn();
    publish(kPictureData, name);
}

void Profile::addPoints(int points, bool updateRemote) {
    PlayerHandler& self = player();
    // Read before the points are added, to notice a change of level. A jump over several levels
    // sends one event, with the level reached.
    const int oldLevel = self.playerLevel;
    self.addPoints(points);
    if (self.playerLevel != oldLevel) analytics().send("Level Reached", {{"Level", self.playerLevel}});
    // Points added without `updateRemote` stay in the field, but the next call with it stores and
    // sends the total, theirs included.
    if (!updateRemote) return;
    settings().setInt(keys::PLAYER_POINTS_KEY, self.playerPoints);
    publish(kPointsData, std::to_string(self.playerPoints));
}

void Profile::addNewGamePlayed() {
    const int games = player().gamesPlayed = match::addSaturating(player().gamesPlayed, 1);
    analytics().send("Games Played", {{"Count", games}});
    settings().setInt(keys::PLAYER_GAMES_PLAYED_KEY, games);
    publish(kGamesPlayedData, std::to_string(games));
}

int Profile::getBestScoreForLevel(const std::string& levelID) const {
    return settings().getInt(keys::kBestScorePrefix + levelID, kNoScore);
}

void Profile::checkSetBestScoreForLevel(const std::string& levelID, int score) {
    const int best = getBestScoreForLevel(levelID);
    // The -1 needs its own test: a first score of 30 is not below -1, so without it no score would
    // ever be stored.
    if (best == kNoScore || score < best) settings().setInt(keys::kBestScorePrefix + levelID, score);
}

void Profile::resetPurchases() {
    device::SettingsStore& store = settings();
    // What has to survive is read before `clear()`. The ball and mallet go back to the basic ones,
    // and the coins come from the player's field, not from the settings. A key in neither map is
    // gone afterwards, best scores included.
    std::map<std::string, std::string> texts{{keys::PLAYER_BALL_KEY, match::kBasicBall},
                                             {keys::PLAYER_MALLET_KEY, match::kBasicMallet}};
    for (const char* key : {keys::PLAYER_PROFILE_PIC_KEY, keys::PLAYER_USERNAME_KEY, keys::kCustomId})
        texts[key] = store.getString(key);
    std::map<std::string, int> numbers{{keys::PLAYER_COINS_KEY, player().playerCoins}};
    for (const char* key : {keys::PLAYER_POINTS_KEY, keys::kHasLoggedIn}) numbers[key] = store.getInt(key);

    store.together([&] {
        store.clear();
        for (const auto& [key, text] : texts) store.setString(key, text);
        for (const auto& [key, number] : numbers) store.setInt(key, number);
    });
}

void Profile::resetCache(bool deleteUsername) {
    for (const char* key :
         {keys::PLAYER_COINS_KEY, keys::PLAYER_POINTS_KEY, keys::PLAYER_MALLET_KEY, keys::PLAYER_BALL_KEY})
        settings().remove(key);
    player().playerCoins = player().playerPoints = 0;
    if (!deleteUsername) return;
    settings().setInt(keys::kHasLoggedIn, 0);
    settings().remove(keys::PLAYER_USERNAME_KEY);
}

}  // namespace varlo::account
