#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace varlo {
namespace fs = std::filesystem;
namespace {

bool staysInside(std::string_view name) {
    const fs::path path{name};
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::find(path, fs::path{".."}) == path.end();
}

}  // namespace

fs::path Resources::locate() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder != folder.parent_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    throw DataError(fmt::format("no assets folder was found beside or above {}", program.string()));
}

Resources::Resources(fs::path root) : root_(std::move(root)) {
    if (!fs::is_directory(root_)) throw DataError(fmt::format("the assets folder {} is missing", root_.string()));
}

bool Resources::exists(std::string_view file) const {
    std::error_code unreadable;
    return staysInside(file) && fs::is_regular_file(root_ / file, unreadable);
}

std::string Resources::read(std::string_view file) const {
    std::ifstream stream;
    if (exists(file)) stream.open(root_ / file, std::ios::binary);
    if (!stream.is_open()) throw DataError(fmt::format("the asset {} is missing from {}", file, root_.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Record Resources::record(std::string_view file) const {
    return Record::parse(read(file), std::string{file});
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> names;
    if (!staysInside(folder)) return names;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator{root_ / folder, absent})
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

Record Resources::textRecord(std::string_view name) const {
    return record(fmt::format("text/{}.json", name));
}

}  // namespace varlo
