/*
 * Fills one library with the game's scenes and templates by calling the function of each family in
 * turn, then hands it to the caller by value.
 */
#include "content/content.h"

#include "content/account/account.h"
#include "content/chat/chat.h"
#include "content/courses/course.h"
#include "content/items/items.h"
#include "content/match/match.h"
#include "content/online/online.h"
#include "content/persistent/persistent.h"
#include "content/shell/shell_screens.h"
#include "content/workshop/workshop.h"

namespace varlo::content {

Library makeLibrary(Context& context) {
    Library library;
    addShellScreens(library, context);
    addShellObjects(library, context);
    addItems(library, context);
    addMatch(library, context);
    // Takes no library, because course pictures go into the `Pictures` shared through the context.
    addCoursePictures(context);
    addChat(library, context);
    addOnline(library, context);
    addAccount(library, context);

    addPromoScenes(library);
    addCourseToolScenes(library);
    addMatchMakerScene(library);
    return library;
}

}  // namespace varlo::content
