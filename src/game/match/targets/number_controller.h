#pragma once

#include <array>
#include <string_view>

#include "engine/core/game_object.h"

namespace varlo::match {

/// The number that floats over a hoop or a stake and turns to face the camera. Every target has one among its children.
class NumberController final : public Component {
public:
    static constexpr std::string_view resourceLocation = "Numbers/";
    static constexpr std::array<std::string_view, 20> numberLocations{
        "number_one",     "number_two",       "number_three",    "number_four",     "number_five",
        "number_six",     "number_seven",     "number_eight",    "number_nine",     "number_ten",
        "number_eleven",  "number_twelve",    "number_thirteen", "number_fourteen", "number_fifteen",
        "number_sixteen", "number_seventeen", "number_eighteen", "midpoint",        "end"};

    /// These take an index of `numberLocations`.
    void setNumber(int num);
    void initWithNumber(int index);
    void setNumberActive(bool active);
    /// True lays the number flat.
    void setTopDownEnabled(bool topDownEnabled);

    /// What it faces.
    Ref<GameObject> target;
    Ref<GameObject> number;
    int numVal = -1;
    bool isStake = false;

private:
    void lateUpdate() override;
};

}  // namespace varlo::match
