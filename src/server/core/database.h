#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varlo::server {

/// Only a literal makes one, so nothing from outside can reach a query but as a parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The server's SQLite file, with its tables. A committed transaction survives a killed process.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;
    /// Every column as text; NULL reads as empty.
    using Row = std::vector<std::string>;

    /// Without a file it lives in memory.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// How many rows it changed.
    int run(Sql sql, Parameters parameters = {});
    std::vector<Row> rows(Sql sql, Parameters parameters = {});
    /// The first column of the first row.
    std::optional<std::string> text(Sql sql, Parameters parameters = {});
    /// 0 when there is no row.
    int64_t number(Sql sql, Parameters parameters = {});

    /// All of `change`, or none of it when it throws.
    void transaction(const std::function<void()>& change);

    /// The work done so far: the steps that SQLite took for each statement, and one for each transaction.
    uint64_t steps() const { return steps_; }

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    uint64_t steps_ = 0;
};

}  // namespace varlo::server
