#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Database;
}

namespace varlo {
class Log;
}

namespace varlo::device {

/// The device's key-value store of integers and strings. Each write is atomic and survives a killed process.
class SettingsStore {
public:
    /// A damaged `file` is set aside and a fresh one begun. Without a file the store lasts for this run only. A file
    /// that cannot be written, as on a full disk, is read if it can be, and what is written meanwhile is kept in memory
    /// and stored as soon as the file takes it.
    explicit SettingsStore(Log& log, const std::filesystem::path& file = {});
    /// Stores what is still waiting, if it can.
    ~SettingsStore();

    bool has(std::string_view key) const { return values_.contains(key); }
    /// A value of the other type counts as absent.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

    /// Stores all of the writes that `write` makes, or none of them. It may nest.
    void together(const std::function<void()>& write);

private:
    using Value = std::variant<int, std::string>;

    void openOrKeepInMemory();
    void connect(bool ownIndex);
    void reconnect();
    void load();
    void set(std::string_view key, Value value);
    void changed(std::string_view key);
    void store();
    void writeUnsaved();
    void reportUnsaved(const std::string& reason);

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<SQLite::Database> database_;
    /// Keys whose value in memory the file may not hold yet; one that is not in `values_` is to be deleted.
    std::set<std::string, std::less<>> unsaved_;
    int groupDepth_ = 0;
    bool failing_ = false;
};

}  // namespace varlo::device
