#include "engine/device/settings_store.h"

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

SettingsStore::SettingsStore(Log& log, const fs::path& file) : log_(log) {
    if (file.empty()) return;
    try {
        open(file);
    } catch (const SQLite::Exception& error) {
        if (!isDamage(error)) throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
        database_.reset();
        values_.clear();
        log_.error("Error: The settings file is damaged ({}); it was set aside as {}", error.what(),
                   setAside(file).string());
        open(file);
    }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::open(const fs::path& file) {
    constexpr int kBusyMilliseconds = 2000;
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyMilliseconds);
    // With a write-ahead log a commit survives the process without waiting for the disk in the middle of a frame.
    database_->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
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
    persist([&](SQLite::Database& database) {
        SQLite::Statement write{database, "INSERT OR REPLACE INTO settings VALUES (?, ?)"};
        write.bind(1, std::string{key});
        std::visit([&](const auto& held) { write.bind(2, held); }, value);
        write.exec();
    });
    values_.insert_or_assign(std::string{key}, std::move(value));
}

void SettingsStore::remove(std::string_view key) {
    if (values_.erase(std::string{key}) == 0) return;
    persist([&](SQLite::Database& database) {
        SQLite::Statement erase{database, "DELETE FROM settings WHERE key = ?"};
        erase.bind(1, std::string{key});
        erase.exec();
    });
}

void SettingsStore::clear() {
    values_.clear();
    persist([](SQLite::Database& database) { database.exec("DELETE FROM settings"); });
}

void SettingsStore::together(const std::function<void()>& write) {
    auto before = values_;
    persist([](SQLite::Database& database) { database.exec("SAVEPOINT together"); });
    try {
        write();
    } catch (...) {
        values_ = std::move(before);
        persist([](SQLite::Database& database) { database.exec("ROLLBACK TO together; RELEASE together"); });
        throw;
    }
    persist([](SQLite::Database& database) { database.exec("RELEASE together"); });
}

// A full disk must not stop the game, which plays on with what it holds in memory.
void SettingsStore::persist(const std::function<void(SQLite::Database&)>& write) {
    if (!database_) return;
    try {
        write(*database_);
    } catch (const SQLite::Exception& error) {
        log_.error("Error: Failed to store a setting: {}", error.what());
    }
}

}  // namespace varlo::device
