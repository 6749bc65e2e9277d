#pragma once

#include "content/courses/course.h"
#include "engine/core/library.h"

namespace varlo::match {
class CameraController;
class GameController;
}  // namespace varlo::match

namespace varlo::content {

/// The gem, the marker of a pass, and the numbers.
void addCoursePieceTemplates(Library& library);

/// What the number with that index reads.
std::string numberLabel(int index);

GameObject& addTarget(World& world, const CourseTarget& target, match::CameraController& camera);
/// Only its looks, for pictures.
void addTargetModel(World& world, const CourseTarget& target);
GameObject& addAttackPlatform(World& world, const Vec3& position);
/// The aim strip and the arrow to the next target.
void addAimingAids(match::GameController& game);

}  // namespace varlo::content
