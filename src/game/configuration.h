#pragma once

#include <string>

namespace varlo {

/// What one installation of the game may set. docs/configuration.md describes each entry.
struct Configuration {
    bool debugEnabled = false;

    /// The account that the editor platform logs in to. A user name is a player id with an e-mail address linked.
    std::string developmentUsername;
    std::string developmentPassword;

    std::string adsAndroidGameId = "varlo-android";
    std::string adsIosGameId = "varlo-ios";
    std::string adsSdkKey;

    /// A link that is left empty is not offered.
    std::string feedbackAddress;
    std::string privacyPage;
    std::string firstSocialPage;
    std::string secondSocialPage;
    std::string ratePage;

    std::string trackerAddress;
    std::string trackerProjectKey;
};

}  // namespace varlo
