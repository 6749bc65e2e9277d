#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/render/texture.h"

namespace varlo {
class GameObject;
class World;
}  // namespace varlo

namespace varlo::render {

/// How a model sits for its picture. It is centred and made to fill the picture, on a transparent background.
struct Portrait {
    int width = 256;
    int height = 256;
    float yaw = 0;     ///< The camera's heading; at 0 it looks along +z.
    float pitch = 15;  ///< How far it looks down.
    float fill = 0.92f;
};

/// The images of one device by resource name: `context.shared<Pictures>()`. Asking for one is cheap, since nothing is
/// painted or built until a renderer first shows it.
class Pictures {
public:
    /// Scenes and models are built in a bare world of their own, which never runs a frame: it has a log, resources
    /// and the other pictures, but no physics and none of the game's services.
    using SceneBuilder = std::function<void(World&)>;
    using ModelBuilder = std::function<void(GameObject&)>;

    explicit Pictures(Context& context) : context_(context) {}

    /// What was added under `name`, or else images/<name>.svg, painted at the size that the file states; else null.
    TexturePtr find(std::string_view name);
    /// Throws a `DataError` instead of giving null.
    TexturePtr get(std::string_view name);

    void add(const std::string& name, TexturePtr texture);
    void addModel(const std::string& name, ModelBuilder build, const Portrait& portrait = {});
    /// The view of the main camera that `build` makes.
    void addScene(const std::string& name, int width, int height, SceneBuilder build);

    /// For the renderer: how to build the scene of a picture that it finds undrawn; null for any other texture.
    const SceneBuilder* sceneOf(const Texture& texture) const;

private:
    Context& context_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<const Texture*, SceneBuilder> scenes_;
};

}  // namespace varlo::render
