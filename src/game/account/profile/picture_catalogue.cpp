/*
 * Reads the list of pictures once, at construction, and turns whatever name it is given into a
 * listed one or the default, so that image paths are built from those alone.
 */
#include "game/account/profile/picture_catalogue.h"

#include <algorithm>
#include <limits>

#include "engine/core/context.h"
#include "engine/core/resources.h"

namespace varlo::account {

ProfilePictureData ProfilePictureData::read(const Record& record) {
    ProfilePictureData pictures;
    for (const Record& row : record["data"].items())
        pictures.data.push_back({row["name"].text(), row["catalog_version"].text(), row["currency"].text(),
                                 row["price"].integer(0, std::numeric_limits<int>::max())});
    return pictures;
}

PictureCatalogue::PictureCatalogue(Context& context)
    : pictures_(ProfilePictureData::read(context.get<Resources>().textRecord("ProfilePictures/ProfilePictures"))) {}

std::string PictureCatalogue::known(std::string_view name) const {
    // The whole name has to match. One that is not listed gives "DefaultFemale", even when the
    // list is empty or lacks that picture too.
    const auto found = std::ranges::find(pictures_.data, name, &ProfilePictureDataItem::name);
    return found == pictures_.data.end() ? BASE_PROFILE_PIC : found->name;
}

std::string PictureCatalogue::image(std::string_view name) const {
    return "ProfilePictures/" + known(name);
}

}  // namespace varlo::account
