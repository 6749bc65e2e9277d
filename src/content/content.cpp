#include "content/content.h"

#include "content/courses/course.h"
#include "content/items/items.h"
#include "content/persistent/persistent.h"
#include "content/workshop/workshop.h"

namespace varlo::content {

Library makeLibrary(Context& context) {
    Library library;
    addShellObjects(library, context);
    addItems(library, context);
    addCoursePictures(context);

    addCourseToolScenes(library);
    addMatchMakerScene(library);
    return library;
}

}  // namespace varlo::content
