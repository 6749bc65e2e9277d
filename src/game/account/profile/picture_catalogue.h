#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varlo {
class Context;
class Record;
}  // namespace varlo

namespace varlo::account {

inline constexpr const char* kDefaultFemale = "DefaultFemale";
inline constexpr const char* kDefaultMale = "DefaultMale";
/// The picture of a player who has not chosen one.
inline constexpr const char* BASE_PROFILE_PIC = kDefaultFemale;

struct ProfilePictureDataItem {
    std::string name;
    std::string catalog_version;
    std::string currency;
    int price = 0;
};

struct ProfilePictureData {
    std::vector<ProfilePictureDataItem> data;

    static ProfilePictureData read(const Record& record);
};

/// Every profile picture there is. A device's one catalogue is `context.shared<PictureCatalogue>()`.
class PictureCatalogue {
public:
    /// Reads the text resource "ProfilePictures/ProfilePictures".
    explicit PictureCatalogue(Context& context);

    const std::vector<ProfilePictureDataItem>& pictures() const { return pictures_.data; }
    /// `name` when it is a picture's, else the default's.
    std::string known(std::string_view name) const;
    /// The image resource of `known(name)`, so that a name from outside never forms a path.
    std::string image(std::string_view name) const;

private:
    ProfilePictureData pictures_;
};

}  // namespace varlo::account
