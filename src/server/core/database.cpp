/*
 * Opens the SQLite database, brings its tables up to the current version and runs queries through
 * a cache of prepared statements. run and rows bind and step a cached statement, then add what
 * SQLite's virtual machine spent on it to steps_; text and number are built on rows. Triggers keep
 * a running count of bytes per account as part of the write that changes it. transaction wraps a
 * callback that calls the other methods, and the constructor uses it for the upgrade.
 */
#include "server/core/database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace varlo::server {
namespace {

// Raising this makes room for one more entry in kMigrations, which must be filled in: an entry
// left out would be an empty string that changes nothing, while the file would still be stamped
// with the new version.
constexpr int kSchemaVersion = 7;
// A new database gets this and kStorage at once and runs no migration, so what a migration adds
// must be written here as well, unless it is in kStorage. The key of a cloud child is its id in 16
// hex digits, 26 giving 000000000000001a, so that keys sort as text in the order of their ids.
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
    CREATE TABLE unlinked_devices (digest TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE TABLE social_users (id TEXT PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL);
    CREATE TABLE tokens (digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, holder TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX tokens_by_holder ON tokens (holder, kind);

    CREATE TABLE user_data (account TEXT, key TEXT, value TEXT NOT NULL, public INTEGER NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE friends (account TEXT, friend TEXT, PRIMARY KEY (account, friend));
    CREATE TABLE balances (account TEXT, currency TEXT, amount INTEGER NOT NULL CHECK (amount BETWEEN 0 AND 2147483647),
        PRIMARY KEY (account, currency));
    CREATE TABLE items (account TEXT, item TEXT, PRIMARY KEY (account, item));
    CREATE TABLE orders (account TEXT, id TEXT, item TEXT, currency TEXT, price INTEGER, placed INTEGER,
        PRIMARY KEY (account, id, item));
    CREATE INDEX orders_by_age ON orders (account, placed);

    CREATE TABLE cloud_values (section TEXT, owner TEXT, value TEXT NOT NULL, PRIMARY KEY (section, owner));
    CREATE TABLE cloud_children (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT AS (printf('%016x', id)),
        section TEXT NOT NULL, owner TEXT NOT NULL, writer TEXT NOT NULL, value TEXT NOT NULL, expires INTEGER,
        origin TEXT NOT NULL DEFAULT '');
    CREATE INDEX cloud_children_by_node ON cloud_children (section, owner, writer);
    CREATE INDEX cloud_children_by_writer ON cloud_children (writer);
    CREATE INDEX cloud_children_by_expiry ON cloud_children (expires);

    CREATE TABLE homes (account TEXT, address TEXT, seen INTEGER NOT NULL, PRIMARY KEY (account, address));
)";

/// Where each entry came from. Those written before have none, and count as from one place.
constexpr const char* kOrigins = R"(
    ALTER TABLE cloud_children ADD COLUMN origin TEXT NOT NULL DEFAULT '';
)";
/// What each account stores, kept up to date by the triggers, and what finds the entries of one origin in a node.
constexpr const char* kStorage = R"(
    CREATE INDEX cloud_children_by_origin ON cloud_children (section, owner, origin);
    CREATE TABLE stored (account TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
    INSERT INTO stored SELECT account, sum(bytes) FROM (
        SELECT account, length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) AS bytes FROM user_data
        UNION ALL SELECT owner, length(CAST(value AS BLOB)) FROM cloud_values
        UNION ALL SELECT writer, length(CAST(value AS BLOB)) FROM cloud_children) GROUP BY account;

    CREATE TRIGGER user_data_added AFTER INSERT ON user_data BEGIN
        INSERT INTO stored VALUES (NEW.account, length(CAST(NEW.key AS BLOB)) + length(CAST(NEW.value AS BLOB)))
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER user_data_removed AFTER DELETE ON user_data BEGIN
        UPDATE stored SET bytes = bytes - length(CAST(OLD.key AS BLOB)) - length(CAST(OLD.value AS BLOB))
            WHERE account = OLD.account;
    END;
    CREATE TRIGGER cloud_value_added AFTER INSERT ON cloud_values BEGIN
        INSERT INTO stored VALUES (NEW.owner, length(CAST(NEW.value AS BLOB)))
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER cloud_value_removed AFTER DELETE ON cloud_values BEGIN
        UPDATE stored SET bytes = bytes - length(CAST(OLD.value AS BLOB)) WHERE account = OLD.owner;
    END;
    CREATE TRIGGER cloud_child_added AFTER INSERT ON cloud_children BEGIN
        INSERT INTO stored VALUES (NEW.writer, length(CAST(NEW.value AS BLOB)))
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER cloud_child_removed AFTER DELETE ON cloud_children BEGIN
        UPDATE stored SET bytes = bytes - length(CAST(OLD.value AS BLOB)) WHERE account = OLD.writer;
    END;
)";

/// What each version from 2 on added to the one before. The directory fills in the skeletons of names given before.
const std::array<std::string, kSchemaVersion - 1> kMigrations{
    R"(
        ALTER TABLE accounts ADD COLUMN name_skeleton TEXT;
        CREATE INDEX accounts_by_name_skeleton ON accounts (name_skeleton);
    )",
    R"(
        CREATE TABLE unlinked_devices (digest TEXT PRIMARY KEY, account TEXT NOT NULL);
    )",
    // Names are compared in a new way, and the directory fills in what they look like again.
    R"(
        UPDATE accounts SET name_skeleton = NULL;
    )",
    // What each order was charged, and when. The shop stamps the orders from before with the time that it first sees
    // them.
    R"(
        ALTER TABLE orders ADD COLUMN currency TEXT;
        ALTER TABLE orders ADD COLUMN price INTEGER;
        ALTER TABLE orders ADD COLUMN placed INTEGER;
        CREATE INDEX orders_by_age ON orders (account, placed);
    )",
    std::string{kOrigins} + kStorage,
    // Each account's own few homes, where its owner has logged in.
    R"(
        CREATE TABLE homes (account TEXT, address TEXT, seen INTEGER NOT NULL, PRIMARY KEY (account, address));
    )",
};

/// SQLite gives its journals the permissions of the file.
std::string privateFile(const std::filesystem::path& file) {
    using std::filesystem::perms;
    if (file.empty()) return ":memory:";
    // Made empty before SQLite opens it, which takes an empty file for a new database. A file that
    // already exists keeps its permissions, and one that cannot be created is left for SQLite to
    // report.
    if (!exists(file) && std::ofstream{file}) permissions(file, perms::owner_read | perms::owner_write);
    return file.string();
}

}  // namespace

struct Database::Connection {
    // How long SQLite waits for another connection's lock before the statement fails.
    static constexpr int kBusyMilliseconds = 2000;

    /// With SQLite's own handle, which counts the steps that it takes.
    struct Prepared {
        SQLite::Statement statement;
        sqlite3_stmt* handle;
    };

    explicit Connection(const std::filesystem::path& file)
        : database(privateFile(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {}

    // Returns the statement reset, bound and ready to step, compiling it on first use. The
    // reference is to the cached one, so the next call with the same literal resets it under
    // whoever still reads from it.
    SQLite::Statement& prepare(Sql sql, Parameters parameters) {
        // Found by the literal's address, not by its text. Literals live as long as the program,
        // so the key stays valid; equal texts at two addresses would merely be compiled twice.
        auto found = statements.find(sql.text);
        if (found == statements.end()) {
            SQLite::Statement statement{database, sql.text};
            // The handle is asked for right after compiling, while this statement is still the
            // connection's newest.
            found = statements.emplace(sql.text, Prepared{std::move(statement), handleOf(sql)}).first;
        }
        current = found->second.handle;
        SQLite::Statement& statement = found->second.statement;
        // Resetting a statement whose last run failed reports that old error again; tryReset
        // returns it instead of throwing, so it does not spoil this run. Bindings outlive a reset,
        // so each call must pass all the parameters of its query.
        statement.tryReset();
        int index = 0;
        for (const auto& parameter : parameters) {
            if (const auto* text = std::get_if<std::string_view>(&parameter)) {
                // SQLite counts parameters from 1, hence the increment before use.
                statement.bind(++index, std::string{*text});
            } else {
                statement.bind(++index, std::get<int64_t>(parameter));
            }
        }
        return statement;
    }

    /// The steps of the virtual machine that the statement last prepared has taken since this was last asked, those
    /// of its triggers included: what it really cost, whatever it returned.
    uint64_t stepsTaken() const { return sqlite3_stmt_status(current, SQLITE_STMTSTATUS_VM_STEP, 1); }

    /// SQLite keeps the newest statement first.
    sqlite3_stmt* handleOf(Sql sql) const {
        sqlite3_stmt* newest = sqlite3_next_stmt(database.getHandle(), nullptr);
        // Compared by text, so that a different order in SQLite stops the server here instead of
        // charging one statement with the steps of another.
        if (newest == nullptr || std::strcmp(sqlite3_sql(newest), sql.text) != 0)
            throw std::logic_error("SQLite did not keep the newest statement first");
        return newest;
    }

    // Declared before the statements so that it is destroyed after them: they must be finalized
    // before their connection closes.
    SQLite::Database database;
    std::unordered_map<const char*, Prepared> statements;
    sqlite3_stmt* current = nullptr;
};

Database::Database(const std::filesystem::path& file) : connection_(std::make_unique<Connection>(file)) {
    SQLite::Database& database = connection_->database;
    // So that a row that INSERT OR REPLACE takes the place of leaves `stored` through its trigger.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA recursive_triggers = ON");
    // The version is read, acted on and stamped in one transaction, so a migration that fails
    // leaves the file as it was, and a second process opening it waits and then sees the new
    // version.
    transaction([&] {
        const int64_t version = number("PRAGMA user_version");
        if (version > kSchemaVersion) throw std::runtime_error(file.string() + " was written by a newer server");
        if (version == 0) {
            database.exec(std::string{kSchema} + kStorage);
        } else {
            // The entry at step - 1 leads from version step to the next: a file of version 5 runs
            // entries 4 and 5, and one of version 7 runs none.
            for (int64_t step = version; step < kSchemaVersion; ++step) database.exec(kMigrations.at(step - 1));
        }
        database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    });
}

// Defined here because unique_ptr needs the whole of Connection to delete it.
Database::~Database() = default;

// Rows changed by triggers are not in the result. The triggers on stored follow inserts and
// deletes, so a value changed by a plain UPDATE would not be counted there.
int Database::run(Sql sql, Parameters parameters) {
    const int changed = connection_->prepare(sql, parameters).exec();
    // Reading the counter also clears it. A run that throws never gets here, and its steps are
    // added with the next run of that statement that succeeds.
    steps_ += connection_->stepsTaken();
    return changed;
}

std::vector<Database::Row> Database::rows(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = connection_->prepare(sql, parameters);
    std::vector<Row> all;
    // All rows are copied out before returning, so the caller may run the same query again while
    // going through them, and the finished statement holds no read lock.
    while (statement.executeStep()) {
        Row& row = all.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(statement.getColumn(column).getString());
    }
    steps_ += connection_->stepsTaken();
    return all;
}

std::optional<std::string> Database::text(Sql sql, Parameters parameters) {
    const std::vector<Row> all = rows(sql, parameters);
    // Empty only when there is no row; a NULL in the first column comes back as an empty string.
    return all.empty() ? std::nullopt : std::optional{all[0][0]};
}

int64_t Database::number(Sql sql, Parameters parameters) {
    // The 0 stands for a missing row only. A NULL reads as empty text, on which stoll throws, so a
    // sum over what may be no rows needs a default in its SQL.
    return std::stoll(text(sql, parameters).value_or("0"));
}

void Database::transaction(const std::function<void()>& change) {
    ++steps_;
    // IMMEDIATE takes the write lock now, so what change reads cannot be altered by another
    // connection before it writes. When change throws, the destructor rolls back. SQLite refuses a
    // transaction within another, so change must not call this again.
    SQLite::Transaction transaction{connection_->database, SQLite::TransactionBehavior::IMMEDIATE};
    change();
    transaction.commit();
}

}  // namespace varlo::server
