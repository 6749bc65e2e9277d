#include "engine/core/ref.h"

#include <stdexcept>

namespace varlo {

void throwNullRef() {
    throw std::logic_error("a reference was followed that is null or whose target has been destroyed");
}

}  // namespace varlo
