#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace varlo {

/// The read-only files under the assets folder. No name can reach outside it. What is missing throws a `DataError`.
class Resources {
public:
    /// The assets folder beside the folder of the running program, or the nearest one above it.
    static std::filesystem::path locate();

    explicit Resources(std::filesystem::path root = locate());

    const std::filesystem::path& root() const { return root_; }

    /// These take a file's path under the assets folder, as in "courses/Road.json".
    bool exists(std::string_view file) const;
    std::string read(std::string_view file) const;
    Record record(std::string_view file) const;
    /// The names, without extension and in order, of the files in a folder; none when there is no such folder.
    std::vector<std::string> list(std::string_view folder) const;

    /// The text resource `name`, as in "Balls/Balls": the file text/<name>.json.
    Record textRecord(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace varlo
