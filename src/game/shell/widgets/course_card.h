#pragma once

#include "engine/core/game_object.h"

namespace varlo::shell {

/// One course to pick.
class CourseCard final : public Component {
public:
    void setSelected(bool selected) { mark->setActive(selected); }
    bool selected() const { return mark->activeSelf(); }

    Ref<GameObject> mark;
};

}  // namespace varlo::shell
