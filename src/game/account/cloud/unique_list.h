#pragma once

#include <algorithm>
#include <vector>

namespace varlo::account {

/// A list that ignores an element it already holds.
template <class T>
class UniqueList {
public:
    void add(T element) {
        if (std::ranges::find(elements_, element) == elements_.end()) elements_.push_back(std::move(element));
    }
    const std::vector<T>& elements() const { return elements_; }

private:
    std::vector<T> elements_;
};

}  // namespace varlo::account
