#pragma once

#include <string>

namespace varlo::test {

inline constexpr char kOldLoginBytes[] =
    "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"
    "\x0C\2\0\0\0\4Game"
    "\5\1\0\0\0\x0F"
    "BugSnapUserData\2\0\0\0\x08username\x08password\1\1\2\0\0\0"
    "\6\3\0\0\0\3ada\6\4\0\0\0\6secret\x0B";

/// The tracker login of ada with the password "secret", as the game's earliest versions kept it in "BugSnap.dat".
inline const std::string kOldLoginFile{kOldLoginBytes, sizeof kOldLoginBytes - 1};

}  // namespace varlo::test
