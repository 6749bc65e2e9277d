#include "content/content.h"

#include "content/items/items.h"
#include "content/persistent/persistent.h"

namespace varlo::content {

Library makeLibrary(Context& context) {
    Library library;
    addShellObjects(library, context);
    addItems(library, context);
    return library;
}

}  // namespace varlo::content
