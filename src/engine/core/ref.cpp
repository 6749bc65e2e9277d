/*
 * Throws a `std::logic_error` ending in `follower`, which handlers of `DataError` let pass.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

namespace varlo {

void throwNullRef(const char* follower) {
    throw std::logic_error(
        std::string{"a reference was followed that is null or whose target has been destroyed, in "} + follower);
}

}  // namespace varlo
