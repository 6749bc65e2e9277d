/*
 * Builds a match scene's name by putting a fixed prefix before the course id, and recognises one
 * by that prefix.
 */
#include "game/scene_names.h"

namespace varlo::scenes {
namespace {

constexpr std::string_view kMatchPrefix = "MainGameScene";

}  // namespace

std::string match(std::string_view courseId) {
    return std::string{kMatchPrefix}.append(courseId);
}

bool isMatch(std::string_view scene) {
    return scene.starts_with(kMatchPrefix);
}

}  // namespace varlo::scenes
