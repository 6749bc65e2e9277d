#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varlo {
class Context;
class Record;
}  // namespace varlo

namespace varlo::match {

inline constexpr const char* kBasicBall = "BasicBall";
inline constexpr const char* kBasicMallet = "BasicMallet";

struct BallDataItem {
    std::string name;
    std::string data_name;      ///< The ball type.
    std::string default_color;  ///< The colour word of the ball shown in the store.
    std::string catalog_version;
    std::string currency;
    int start_offset = 0;  ///< The yaw at which the store shows it.
    int price = 0;
    int aim = 0;   ///< 0 to 100.
    int time = 0;  ///< 0 to 100.
    int mass = 0;
};

struct MalletDataItem {
    std::string name;
    int price = 0;
    std::string data_name;  ///< The mallet type.
    std::string catalog_version;
    std::string currency;
    int aim = 0;    ///< 0 to 100.
    int time = 0;   ///< 0 to 100.
    int force = 0;  ///< 0 to 100.
};

struct BallData {
    std::vector<BallDataItem> data;

    static BallData read(const Record& record);
};

struct MalletData {
    std::vector<MalletDataItem> data;

    static MalletData read(const Record& record);
};

/// Every ball and mallet there is. A device's one catalogue is `context.shared<ItemCatalogue>()`.
class ItemCatalogue {
public:
    /// Reads the text resources "Balls/Balls" and "Mallets/Mallets".
    explicit ItemCatalogue(Context& context);

    const std::vector<BallDataItem>& balls() const { return balls_.data; }
    const std::vector<MalletDataItem>& mallets() const { return mallets_.data; }

    /// Null for an unknown type.
    const BallDataItem* findBall(std::string_view type) const;
    const MalletDataItem* findMallet(std::string_view type) const;
    /// The basic item for an unknown type, so that a name from outside never forms a path.
    const BallDataItem& ball(std::string_view type) const;
    const MalletDataItem& mallet(std::string_view type) const;

private:
    BallData balls_;
    MalletData mallets_;
};

/// Where an item's template and pictures are found. `colorWord` is a colour's name, or "Metal".
std::string ballTemplate(const BallDataItem& ball, std::string_view colorWord);
std::string malletTemplate(const MalletDataItem& mallet);
std::string ballImage(const BallDataItem& ball);
std::string malletImage(const MalletDataItem& mallet);
std::string leadingLinesImage(const BallDataItem& ball);

}  // namespace varlo::match
