#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace varlo::match {

/// The course table.
struct LevelInfo {
    static constexpr std::array<std::string_view, 7> courseIDs{"Professional", "Road",  "Halloween", "Ranch",
                                                               "Backyard",     "Beach", "Moon"};
    /// The coins that a room costs, by course index.
    static constexpr std::array<int, 7> roomPrices{0, 10, 15, 20, 80, 320, 1280};

    /// An unknown id counts as the last course.
    static constexpr int levelIndexFromID(std::string_view levelID) {
        return static_cast<int>(std::find(courseIDs.begin(), courseIDs.end() - 1, levelID) - courseIDs.begin());
    }
    static constexpr int roomPriceOf(std::string_view levelID) { return roomPrices[levelIndexFromID(levelID)]; }
    static constexpr bool isCourse(std::string_view levelID) { return courseIDs[levelIndexFromID(levelID)] == levelID; }
};

}  // namespace varlo::match
