#pragma once

#include "server/core/database.h"

namespace varlo::test {

/// Takes a database back to what a server of that schema version left, with what it held then.
inline void asLeftByVersion(server::Database& database, int version) {
    if (version < 3) {
        for (const server::Sql undo : std::initializer_list<server::Sql>{
                 "DROP TRIGGER user_data_added", "DROP TRIGGER user_data_removed", "DROP TRIGGER cloud_value_added",
                 "DROP TRIGGER cloud_value_removed", "DROP TRIGGER cloud_child_added",
                 "DROP TRIGGER cloud_child_removed", "DROP TABLE stored", "DROP INDEX cloud_children_by_origin",
                 "ALTER TABLE cloud_children DROP COLUMN origin"})
            database.run(undo);
    }
    if (version < 2) {
        database.run("DROP INDEX accounts_by_name_skeleton");
        database.run("ALTER TABLE accounts DROP COLUMN name_skeleton");
    }
    database.run(version < 2 ? server::Sql{"PRAGMA user_version = 1"} : server::Sql{"PRAGMA user_version = 2"});
}

}  // namespace varlo::test
