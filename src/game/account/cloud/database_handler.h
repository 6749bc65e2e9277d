#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace varlo::account {

/// Notes a match in the log, for diagnosis. No scene holds one at present.
class DatabaseHandler final : public Component {
public:
    void uploadMatchDetails(std::string_view userID, std::string_view networkID, std::string_view matchName,
                            std::string_view /*matchPassword*/) const {
        log().info("Adding match to db userid:{} NetworkID:{} Name:{}", userID, networkID, matchName);
    }
};

}  // namespace varlo::account
