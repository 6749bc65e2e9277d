#pragma once

#include <array>

#include "server/core/database.h"

namespace varlo::test {

/// Leaves a server's file as a server of `version`, 1 or more, would have left it: without what the later versions
/// added. Each version of the schema that adds something takes it away here too.
inline void makeOfVersion(server::Database& database, int version) {
    if (version < 5) {
        database.run("DROP INDEX orders_by_age");
        database.run("ALTER TABLE orders DROP COLUMN currency");
        database.run("ALTER TABLE orders DROP COLUMN price");
        database.run("ALTER TABLE orders DROP COLUMN placed");
    }
    if (version < 3) database.run("DROP TABLE unlinked_devices");
    if (version < 2) {
        database.run("DROP INDEX accounts_by_name_skeleton");
        database.run("ALTER TABLE accounts DROP COLUMN name_skeleton");
    }
    // A pragma takes no parameters.
    constexpr std::array<server::Sql, 5> kVersions{"PRAGMA user_version = 1", "PRAGMA user_version = 2",
                                                   "PRAGMA user_version = 3", "PRAGMA user_version = 4",
                                                   "PRAGMA user_version = 5"};
    database.run(kVersions.at(version - 1));
}

}  // namespace varlo::test
