#include "content/content.h"

#include "content/persistent/persistent.h"

namespace varlo::content {

Library makeLibrary(Context& context) {
    Library library;
    addShellObjects(library, context);
    return library;
}

}  // namespace varlo::content
