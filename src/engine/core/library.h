#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

class GameObject;
class World;

/// What an editor would hold: the scenes by name and the object templates by path, each as the code that builds it.
class Library {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<void(GameObject&)>;

    /// The first scene added is the one that the application opens on.
    void addScene(const std::string& name, SceneBuilder build);
    void addTemplate(const std::string& path, TemplateBuilder build);

    bool hasScene(std::string_view name) const { return scenes_.contains(name); }
    bool hasTemplate(std::string_view path) const { return templates_.contains(path); }
    const std::string& firstScene() const { return sceneNames_.at(0); }
    const std::vector<std::string>& sceneNames() const { return sceneNames_; }
    std::vector<std::string> templatePaths() const;

    /// These throw for an unknown name.
    const SceneBuilder& scene(std::string_view name) const;
    const TemplateBuilder& objectTemplate(std::string_view path) const;

private:
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::vector<std::string> sceneNames_;
};

}  // namespace varlo
