#pragma once

#include "game/account/account_part.h"

namespace varlo::account {

/// The player's picture, points, games and best scores: cached on the device and, but for the scores, on the backend.
class Profile : public AccountPart {
public:
    using AccountPart::AccountPart;

    void loadCache();
    /// Takes the higher of the backend's counts and this device's, for both.
    void synchronise();

    void setProfilePicture(const std::string& name);
    void addPoints(int points, bool updateRemote);
    void addNewGamePlayed();
    int getBestScoreForLevel(const std::string& levelID) const;
    void checkSetBestScoreForLevel(const std::string& levelID, int score);

    void resetPurchases();
    void resetCache(bool deleteUsername);

private:
    void merge(const backend::UserData& data);
    void mergeCount(const backend::UserData& data, const char* dataKey, int& count, const char* settingsKey);
    void publish(const char* dataKey, const std::string& value);

    /// Chosen while the server was away, and so newer than the backend's.
    bool pictureUnsent_ = false;
};

}  // namespace varlo::account
