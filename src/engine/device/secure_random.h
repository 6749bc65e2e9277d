#pragma once

#include <cstddef>
#include <string>

namespace varlo::device {

/// Letters and digits, each drawn evenly from the system's secure source. No seed repeats them.
std::string secureRandomText(size_t length);

}  // namespace varlo::device
