#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varlo::render {

/// The light and the air of a place. The defaults are a fine afternoon.
struct Atmosphere {
    Vec3 towardsSun{0.45f, 0.75f, -0.48f};
    Color sun = Color::hex(0xFFF0D2);
    float sunStrength = 0.85f;
    /// The ambient light on what faces up, and on what faces down.
    Color skyLight = Color::hex(0x9DB2D2);
    Color groundLight = Color::hex(0x8E9478);

    Color zenith = Color::hex(0x3E9BEF);
    /// Also the colour of the haze, so that the land melts into the sky.
    Color horizon = Color::hex(0xCDEBFB);
    float hazeStart = 45;
    /// The distance at which the haze has hidden half.
    float hazeHalf = 300;

    /// Where static things cast shadows. The smaller it is, the finer they are.
    Bounds shadowed{{-40, 0, -40}, {40, 0, 40}};
};

/// Gives its scene an atmosphere. The newest live one holds; a scene without one has the default.
class Environment final : public Component {
public:
    explicit Environment(const Atmosphere& initial = {}) : atmosphere(initial) {}

    Atmosphere atmosphere;

private:
    void awake() override;
};

}  // namespace varlo::render
