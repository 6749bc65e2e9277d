#pragma once

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace varlo::render {

/// What a camera draws over.
enum class Clear {
    Sky,    ///< The sky of the scene's `Environment`.
    Color,  ///< Its `background`.
    Depth,  ///< Whatever was drawn before it.
};

/// Draws what lies along its object's forward direction. To show a model inside a screen, put it on a layer of its
/// own and either give its camera a `target` that an image shows, or `Clear::Depth` and an order above the canvas's.
class Camera final : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    /// The first live camera whose object has `kMainTag`; null when there is none.
    static Camera* main(const World& world);

    /// Of its target or its part of the screen.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    /// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; z is the distance in
    /// front of the camera, negative behind it.
    Vec3 worldToViewport(const Vec3& point) const;
    Vec3 worldToScreen(const Vec3& point) const;
    Vec3 viewportToWorld(const Vec3& point) const;
    Vec3 screenToWorld(const Vec3& point) const;
    /// It starts on the near plane.
    Ray screenRay(const Vec2& point) const;

    float fieldOfView = 60;  ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that it sees.
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask layers = kAllLayers;

    /// Cameras and overlays are drawn from the lowest order up, and cameras first at the same order.
    int order = 0;
    /// Its part of the screen, from 0 to 1.
    Vec2 viewportMin{0};
    Vec2 viewportMax{1};
    Clear clear = Clear::Sky;
    Color background = kClear;
    /// Lights things from over its own shoulder, without haze or shadows, instead of by the scene's `Environment`.
    bool studioLight = false;
    /// A `Texture(width, height)` to fill instead of the screen, ahead of everything that draws on the screen.
    TexturePtr target;

private:
    void awake() override;
};

}  // namespace varlo::render
