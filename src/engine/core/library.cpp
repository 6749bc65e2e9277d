/*
 * Registers builders under unique keys and looks them up again, without running any of them. A
 * second registration under a key throws and leaves the first in place. The lookups return
 * references into the maps, which stay good while the library lives, since no method removes an
 * entry.
 */
#include "engine/core/library.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace varlo {

void Library::addScene(const std::string& name, SceneBuilder build) {
    if (!scenes_.emplace(name, std::move(build)).second)
        throw std::logic_error(fmt::format("the scene \"{}\" was added twice", name));
    // Keeps the order of adding, which the sorted map loses and `firstScene` needs. A duplicate
    // has thrown before this line.
    sceneNames_.push_back(name);
}

void Library::addTemplate(const std::string& path, TemplateBuilder build) {
    if (!templates_.emplace(path, std::move(build)).second)
        throw std::logic_error(fmt::format("the template \"{}\" was added twice", path));
}

std::vector<std::string> Library::templatePaths() const {
    std::vector<std::string> paths;
    paths.reserve(templates_.size());
    for (const auto& entry : templates_) paths.push_back(entry.first);
    return paths;
}

const Library::SceneBuilder& Library::scene(std::string_view name) const {
    const auto found = scenes_.find(name);
    if (found == scenes_.end())
        throw std::invalid_argument(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, join(sceneNames_, ", ")));
    return found->second;
}

const Library::TemplateBuilder& Library::objectTemplate(std::string_view path) const {
    const auto found = templates_.find(path);
    if (found == templates_.end()) throw std::invalid_argument(fmt::format("there is no template \"{}\"", path));
    return found->second;
}

}  // namespace varlo
