#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace varlo::drive {

/// Carries out one command a line, and throws a `Failure` that names the line of the first that fails.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

/// The commands, for the program's help.
std::string describeCommands();

}  // namespace varlo::drive
