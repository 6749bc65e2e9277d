#pragma once

#include <string>

#include "engine/core/component.h"

namespace varlo::shell {

/// Makes whichever of the four persistent objects do not exist yet. Every scene that can be entered first carries it,
/// ahead of the components that look for them.
class SingletonsAddScript final : public Component {
private:
    void start() override;
    /// From the template "Persistent/" + name.
    void ensure(const std::string& name);
};

}  // namespace varlo::shell
