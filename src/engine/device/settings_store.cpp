#include "engine/device/settings_store.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/log.h"

namespace varlo::device {
namespace fs = std::filesystem;
namespace {

bool isDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Under a name that no earlier casualty has, and with its journal.
fs::path setAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int count = 2; fs::exists(aside); ++count) aside = fmt::format("{}.damaged{}", file.string(), count);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(Log& log, const fs::path& file) : log_(log), file_(file) {
    if (file.empty()) return;
    try {
        connect(false);
        load();
    } catch (const SQLite::Exception& error) {
        database_.reset();
        values_.clear();
        if (isDamage(error)) {
            log_.error("Error: The settings file is damaged ({}); it was set aside as {}", error.what(),
                       setAside(file).string());
        } else {
            reportUnsaved(error.what());
        }
        openOrKeepInMemory();
    }
}

SettingsStore::~SettingsStore() {
    writeUnsaved();
}

/// A full disk has no room for the index that connections share, but one that keeps its own in memory can still read
/// the file, and write it again once there is space.
void SettingsStore::openOrKeepInMemory() {
    for (const bool ownIndex : {false, true}) {
        try {
            connect(ownIndex);
            return load();
        } catch (const SQLite::Exception& error) {
            database_.reset();
            values_.clear();
            reportUnsaved(error.what());
        }
    }
}

void SettingsStore::connect(bool ownIndex) {
    constexpr int kBusyMilliseconds = 2000;
    database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyMilliseconds);
    try {
        if (ownIndex) database_->exec("PRAGMA locking_mode = EXCLUSIVE");
        // With a write-ahead log a commit survives the process without waiting for the disk in the middle of a frame.
        database_->exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    } catch (const SQLite::Exception&) {
        database_.reset();
        throw;
    }
}

void SettingsStore::reconnect() {
    try {
        connect(false);
    } catch (const SQLite::Exception&) {
        connect(true);
    }
}

void SettingsStore::load() {
    SQLite::Statement rows{*database_, "SELECT key, value FROM settings"};
    while (rows.executeStep()) {
        const SQLite::Column value = rows.getColumn(1);
        values_[rows.getColumn(0).getString()] = value.isInteger() ? Value{value.getInt()} : Value{value.getString()};
    }
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string{fallback};
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string{value});
}

void SettingsStore::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string{key}, std::move(value));
    changed(key);
}

void SettingsStore::remove(std::string_view key) {
    if (values_.erase(std::string{key}) == 0) return;
    changed(key);
}

void SettingsStore::clear() {
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    values_.clear();
    store();
}

void SettingsStore::together(const std::function<void()>& write) {
    auto before = values_;
    ++groupDepth_;
    try {
        write();
    } catch (...) {
        --groupDepth_;
        values_ = std::move(before);
        store();
        throw;
    }
    --groupDepth_;
    store();
}

void SettingsStore::changed(std::string_view key) {
    unsaved_.emplace(key);
    store();
}

void SettingsStore::store() {
    if (groupDepth_ == 0) writeUnsaved();
}

// A full disk must not stop the game, which plays on with what it holds in memory, and so the file is brought up to
// date by whichever write comes after the space.
void SettingsStore::writeUnsaved() {
    if (file_.empty() || unsaved_.empty()) return;
    try {
        if (!database_) reconnect();
        SQLite::Transaction transaction{*database_};
        SQLite::Statement write{*database_, "INSERT OR REPLACE INTO settings VALUES (?, ?)"};
        SQLite::Statement erase{*database_, "DELETE FROM settings WHERE key = ?"};
        for (const std::string& key : unsaved_) {
            const auto found = values_.find(key);
            SQLite::Statement& statement = found == values_.end() ? erase : write;
            statement.bind(1, key);
            if (found != values_.end()) std::visit([&](const auto& held) { write.bind(2, held); }, found->second);
            statement.exec();
            statement.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        // A commit that failed may leave its transaction open, and every later write inside it; closing rolls it back.
        if (database_ && sqlite3_get_autocommit(database_->getHandle()) == 0) database_.reset();
        return reportUnsaved(error.what());
    }
    unsaved_.clear();
    if (std::exchange(failing_, false)) log_.info("The settings are saved again");
}

void SettingsStore::reportUnsaved(const std::string& reason) {
    if (std::exchange(failing_, true)) return;
    std::error_code unknown;
    const bool full = fs::space(file_.parent_path(), unknown).available == 0 && !unknown;
    log_.error("Error: The settings cannot be saved in {} ({}{}); the game goes on with them in memory",
               file_.parent_path().string(), full ? "the disk is full: " : "", reason);
}

}  // namespace varlo::device
