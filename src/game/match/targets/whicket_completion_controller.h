#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::match {

/// A hoop's gem, which a ball must touch to pass, and the markers on its crossbar of those who have. It sits on a
/// child of the hoop.
class WhicketCompletionController final : public Component {
public:
    enum class GemLook { Hidden, Lit, Dark };

    /// A hidden gem does not notice balls.
    void showGem(GemLook look);
    void addNewCompletionObject(const Color& color);
    /// Removes one marker of that colour, and closes the gap.
    void removeAllCompletionObjectsWithColor(const Color& color);
    void showLowerLoopCompletionObjects();

    /// The template of one marker.
    std::string completionObject;
    std::vector<Ref<GameObject>> lowerLoopCompletionObjects;
    /// Made when this starts.
    Ref<GameObject> gem;

    /// In this object's space, which the hoop's model scales to fit its crossbar.
    static constexpr Vec3 StartCompletionPosition{-1.59f, 0, 14.82f};
    static constexpr Vec3 CompletionSpacing{1.5195f, 0, 0};

private:
    void start() override;
};

}  // namespace varlo::match
