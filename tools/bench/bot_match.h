#pragma once

#include "drive/driver.h"

namespace varlo::bench {

/// From any front-end screen, joins a public room, waits for its bots and starts the countdown.
void startMatchWithBots(drive::Device& device, const std::string& course, bool oneOnOne);

}  // namespace varlo::bench
