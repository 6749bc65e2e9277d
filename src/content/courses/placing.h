#pragma once

#include "content/courses/landscape.h"

namespace varlo::content {

/// A point of a path and the way the path runs there.
struct Station {
    Vec2 at;
    Vec2 along;
};

/// The middles of equal stretches of the path, each as near to `spacing` long as fits.
std::vector<Station> stationsAlong(const std::vector<Vec2>& path, float spacing);

float readPositive(const Record& record);
std::vector<Vec2> readPath(const Record& record, float rounding);
/// From two opposite corners.
Rectangle readRectangle(const Record& record);

/// Adds the props of one entry of a landscape's file to `placements`: at given points, along a path, or scattered
/// wherever `land` still has room. An entry always gives the same ones.
void place(const Record& entry, const Landscape& land, std::vector<Placement>& placements);

}  // namespace varlo::content
