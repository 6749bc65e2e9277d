#pragma once

#include <array>
#include <initializer_list>

#include "server/core/database.h"

namespace varlo::test {

/// Takes a database back to what a server of that schema version, 1 or more, left, with what it held then. Each
/// version of the schema that adds something takes it away here too.
inline void asLeftByVersion(server::Database& database, int version) {
    if (version < 7) database.run("DROP TABLE homes");
    if (version < 6) {
        for (const server::Sql undo : std::initializer_list<server::Sql>{
                 "DROP TRIGGER user_data_added", "DROP TRIGGER user_data_removed", "DROP TRIGGER cloud_value_added",
                 "DROP TRIGGER cloud_value_removed", "DROP TRIGGER cloud_child_added",
                 "DROP TRIGGER cloud_child_removed", "DROP TABLE stored", "DROP INDEX cloud_children_by_origin",
                 "ALTER TABLE cloud_children DROP COLUMN origin"})
            database.run(undo);
    }
    if (version < 5) {
        for (const server::Sql undo : std::initializer_list<server::Sql>{
                 "DROP INDEX orders_by_age", "ALTER TABLE orders DROP COLUMN currency",
                 "ALTER TABLE orders DROP COLUMN price", "ALTER TABLE orders DROP COLUMN placed"})
            database.run(undo);
    }
    if (version < 3) database.run("DROP TABLE unlinked_devices");
    if (version < 2) {
        database.run("DROP INDEX accounts_by_name_skeleton");
        database.run("ALTER TABLE accounts DROP COLUMN name_skeleton");
    }
    // A pragma takes no parameters.
    constexpr std::array<server::Sql, 6> kVersions{"PRAGMA user_version = 1", "PRAGMA user_version = 2",
                                                   "PRAGMA user_version = 3", "PRAGMA user_version = 4",
                                                   "PRAGMA user_version = 5", "PRAGMA user_version = 6"};
    database.run(kVersions.at(version - 1));
}

}  // namespace varlo::test
