#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace varlo::device {

enum class PlatformKind { Android, IOS, Editor, MacOS, Other };
enum class Reachability { None, CarrierData, LocalNetwork };

struct DeviceInfo {
    PlatformKind platform = PlatformKind::Android;
    Reachability reachability = Reachability::LocalNetwork;
    std::string id;  ///< Random, and made at the first run.
    std::string name;
    std::string model;
    std::string type;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processor;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;  ///< 0 when the driver does not say.
    std::string appVersion;
    std::string installer;
    std::filesystem::path dataFolder;
};

/// What this machine says of itself. The platform, the id and the data folder are left for the application to set.
DeviceInfo describeThisMachine();

/// Opens web and mail links in the user's own programs.
class Links {
public:
    void open(const std::string& url);
    const std::string& lastOpened() const { return lastOpened_; }

    /// Set by the window; a device without one only remembers the link.
    std::function<void(const std::string&)> opener;

private:
    std::string lastOpened_;
};

struct Notification {
    LocalTime due;
    std::string title;
    std::string text;
    int id = 0;
    int badge = 0;
};

class SettingsStore;

/// Reminders that outlive the run that scheduled them. A desktop cannot wake a closed game, so one that has fallen
/// due is presented when the game next runs.
class Notifications {
public:
    Notifications(SettingsStore& settings, const Clock& clock) : settings_(settings), clock_(clock) {}

    /// Nothing is scheduled before this.
    void initialise() { initialised_ = true; }
    /// Replaces one with the same id.
    void schedule(const Notification& notification);
    void cancelAll();

    std::vector<Notification> scheduled() const;
    /// Removes and returns those whose time has come.
    std::vector<Notification> takeDue();

private:
    void store(const std::vector<Notification>& notifications);

    SettingsStore& settings_;
    const Clock& clock_;
    bool initialised_ = false;
};

/// Asks the player to rate the game.
class RatePrompt {
public:
    void show();
    int timesShown() const { return timesShown_; }

    /// Draws the prompt; set by the application.
    std::function<void()> presenter;

private:
    int timesShown_ = 0;
};

}  // namespace varlo::device
