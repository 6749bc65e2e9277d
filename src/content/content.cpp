#include "content/content.h"

namespace varlo::content {

Library makeLibrary([[maybe_unused]] Context& context) {
    Library library;
    return library;
}

}  // namespace varlo::content
