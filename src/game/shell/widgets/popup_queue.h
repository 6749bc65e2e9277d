#pragma once

#include "engine/ui/element.h"

namespace varlo::shell {

/// Of its object's active children only the last shows; the others wait until it is gone.
class PopupQueue final : public ui::Element {
private:
    void lateUpdate() override;
};

}  // namespace varlo::shell
