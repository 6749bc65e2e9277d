/*
 * Keeps a row of coloured markers and sets the look of a gem. A marker's index in
 * `lowerLoopCompletionObjects` gives its place through `slot`, so a new one takes the slot after
 * the last, and a removal must move the later ones back to keep list and row in step.
 */
#include "game/match/targets/whicket_completion_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::match {
namespace {

constexpr Color startGemColor{0, 0.671f, 0.188f, 1};
constexpr Color startGemEmissionColor{0, 0.5414f, 0, 1};
constexpr Color disabledEmissionColor{0.5f, 0.5f, 0.5f, 1};

Vec3 slot(size_t index) {
    using Hoop = WhicketCompletionController;
    return Hoop::StartCompletionPosition + Hoop::CompletionSpacing * static_cast<float>(index);
}

Color& colorOf(const GameObject& marker) {
    return marker.require<render::MeshRenderer>().material().color;
}

std::string describe(const Color& color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace

void WhicketCompletionController::start() {
    gem = world().instantiate("GemPrefab", object().parent());
}

void WhicketCompletionController::showGem(GemLook look) {
    // `start` makes the gem, so a call before then changes nothing.
    if (!gem) return;
    const bool lit = look == GemLook::Lit;
    gem->setActive(look != GemLook::Hidden);
    render::Material& material = gem->getInChildren<render::MeshRenderer>()->material();
    material.color = lit ? startGemColor : kBlack;
    material.emission = lit ? startGemEmissionColor : disabledEmissionColor;
    if (GameObject* glow = gem->findChild("Glow")) glow->setActive(lit);
}

void WhicketCompletionController::addNewCompletionObject(const Color& color) {
    GameObject& marker = world().instantiate(completionObject, &object());
    colorOf(marker.setLocalPosition(slot(lowerLoopCompletionObjects.size()))) = color;
    lowerLoopCompletionObjects.emplace_back(marker);
}

void WhicketCompletionController::removeAllCompletionObjectsWithColor(const Color& color) {
    Ref<GameObject> match;
    // One pass both finds and shifts. For red, blue, green with blue sought, red stays, blue
    // becomes the match, and green moves from slot 2 to slot 1. A second blue would be shifted and
    // not removed.
    for (size_t index = 0; index < lowerLoopCompletionObjects.size(); ++index) {
        GameObject& marker = *lowerLoopCompletionObjects[index];
        log().info("Lower Loop Completion Object Color:{} Trying to Find:{}", describe(colorOf(marker)),
                   describe(color));
        log().info("Shifted:{}", static_cast<bool>(match));
        if (match) {
            log().info("Should Shift Lower Completion Object:{}", index - 1);
            // `match` is set at index 0 at the earliest, so `index` is at least 1 here.
            marker.setLocalPosition(slot(index - 1));
        } else if (colorOf(marker) == color) {
            log().info("Shifted Should be true");
            match = marker;
        }
    }
    if (!match) return;
    // Erased only after the loop, which relies on the old indices.
    std::erase(lowerLoopCompletionObjects, match);
    destroy(*match);
}

void WhicketCompletionController::showLowerLoopCompletionObjects() {
    for (const auto& marker : lowerLoopCompletionObjects) marker->setActive(true);
}

}  // namespace varlo::match
