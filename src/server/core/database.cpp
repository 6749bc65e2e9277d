#include "server/core/database.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>

namespace varlo::server {
namespace {

constexpr int kSchemaVersion = 3;
constexpr const char* kSchema = R"(
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        display_name TEXT UNIQUE COLLATE NOCASE,
        username TEXT UNIQUE COLLATE NOCASE,
        email TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT,
        social_id TEXT UNIQUE,
        name_skeleton TEXT);
    CREATE INDEX accounts_by_name_skeleton ON accounts (name_skeleton);
    CREATE TABLE devices (digest TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE INDEX devices_by_account ON devices (account);
    CREATE TABLE social_users (id TEXT PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL);
    CREATE TABLE tokens (digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, holder TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX tokens_by_holder ON tokens (holder, kind);

    CREATE TABLE user_data (account TEXT, key TEXT, value TEXT NOT NULL, public INTEGER NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE friends (account TEXT, friend TEXT, PRIMARY KEY (account, friend));
    CREATE TABLE balances (account TEXT, currency TEXT, amount INTEGER NOT NULL CHECK (amount BETWEEN 0 AND 2147483647),
        PRIMARY KEY (account, currency));
    CREATE TABLE items (account TEXT, item TEXT, PRIMARY KEY (account, item));
    CREATE TABLE orders (account TEXT, id TEXT, item TEXT, PRIMARY KEY (account, id, item));

    CREATE TABLE cloud_values (section TEXT, owner TEXT, value TEXT NOT NULL, PRIMARY KEY (section, owner));
    CREATE TABLE cloud_children (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT AS (printf('%016x', id)),
        section TEXT NOT NULL, owner TEXT NOT NULL, writer TEXT NOT NULL, value TEXT NOT NULL, expires INTEGER);
    CREATE INDEX cloud_children_by_node ON cloud_children (section, owner, writer);
    CREATE INDEX cloud_children_by_writer ON cloud_children (writer);
    CREATE INDEX cloud_children_by_expiry ON cloud_children (expires);

    CREATE TABLE homes (account TEXT, address TEXT, seen INTEGER NOT NULL, PRIMARY KEY (account, address));
)";

/// What each version after the first added, in order. The directory fills in the skeletons of names given before.
constexpr std::array<const char*, kSchemaVersion - 1> kMigrations{
    R"(ALTER TABLE accounts ADD COLUMN name_skeleton TEXT;
       CREATE INDEX accounts_by_name_skeleton ON accounts (name_skeleton);)",
    "CREATE TABLE homes (account TEXT, address TEXT, seen INTEGER NOT NULL, PRIMARY KEY (account, address));",
};

/// SQLite gives its journals the permissions of the file.
std::string privateFile(const std::filesystem::path& file) {
    using std::filesystem::perms;
    if (file.empty()) return ":memory:";
    if (!exists(file) && std::ofstream{file}) permissions(file, perms::owner_read | perms::owner_write);
    return file.string();
}

}  // namespace

struct Database::Connection {
    static constexpr int kBusyMilliseconds = 2000;

    explicit Connection(const std::filesystem::path& file)
        : database(privateFile(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {}

    SQLite::Statement& prepare(Sql sql, Parameters parameters) {
        SQLite::Statement& statement = statements.try_emplace(sql.text, database, sql.text).first->second;
        statement.tryReset();
        int index = 0;
        for (const auto& parameter : parameters) {
            if (const auto* text = std::get_if<std::string_view>(&parameter)) {
                statement.bind(++index, std::string{*text});
            } else {
                statement.bind(++index, std::get<int64_t>(parameter));
            }
        }
        return statement;
    }

    SQLite::Database database;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file) : connection_(std::make_unique<Connection>(file)) {
    SQLite::Database& database = connection_->database;
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    transaction([&] {
        const int64_t version = number("PRAGMA user_version");
        if (version > kSchemaVersion) throw std::runtime_error(file.string() + " was written by a newer server");
        if (version == 0) database.exec(kSchema);
        for (int64_t from = version; from > 0 && from < kSchemaVersion; ++from) database.exec(kMigrations.at(from - 1));
        database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    });
}

Database::~Database() = default;

int Database::run(Sql sql, Parameters parameters) {
    const int changed = connection_->prepare(sql, parameters).exec();
    steps_ += 1 + std::max(changed, 0);
    return changed;
}

std::vector<Database::Row> Database::rows(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = connection_->prepare(sql, parameters);
    std::vector<Row> all;
    ++steps_;
    while (statement.executeStep()) {
        ++steps_;
        Row& row = all.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(statement.getColumn(column).getString());
    }
    return all;
}

std::optional<std::string> Database::text(Sql sql, Parameters parameters) {
    const std::vector<Row> all = rows(sql, parameters);
    return all.empty() ? std::nullopt : std::optional{all[0][0]};
}

int64_t Database::number(Sql sql, Parameters parameters) {
    return std::stoll(text(sql, parameters).value_or("0"));
}

void Database::transaction(const std::function<void()>& change) {
    ++steps_;
    SQLite::Transaction transaction{connection_->database, SQLite::TransactionBehavior::IMMEDIATE};
    change();
    transaction.commit();
}

}  // namespace varlo::server
