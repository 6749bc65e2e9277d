/*
 * Joins the prop tables into one list of pointers, which findProp builds anew and searches in
 * order on each call.
 */
#include "content/props/props.h"

#include "content/props/parts.h"

namespace varlo::content {

std::vector<const Prop*> allProps() {
    using namespace props;
    std::vector<const Prop*> all;
    // Looping by reference makes the pointers refer to the tables, not to copies.
    for (const std::span<const Prop> set : {natureProps(), skyProps(), clubProps(), streetProps(), graveyardProps(),
                                            ranchProps(), gardenProps(), beachProps(), moonProps()})
        for (const Prop& prop : set) all.push_back(&prop);
    return all;
}

const Prop* findProp(std::string_view name) {
    const std::vector<const Prop*> all = allProps();
    const auto found = std::ranges::find(all, name, &Prop::name);
    return found == all.end() ? nullptr : *found;
}

}  // namespace varlo::content
