#pragma once

#include "engine/core/game_object.h"

namespace varlo::render {
class MeshRenderer;
}

namespace varlo::match {

class CameraController;

/// Swaps a hoop and its markers for its ghost while it stands between the camera and the ball, as every hoop does just
/// after it has been passed: its crossbar would lie right across the aim strip.
class SeeThrough final : public Component {
public:
    Ref<CameraController> camera;
    Ref<render::MeshRenderer> solid;
    Ref<render::MeshRenderer> ghost;

private:
    void lateUpdate() override;
};

}  // namespace varlo::match
