#pragma once

#include <memory>

#include "engine/core/world.h"
#include "services/wire/transport.h"

namespace varlo {

/// One device's clients of every hosted service. Add it to the world, which has it deliver their results.
class ServiceClients final : public System {
public:
    /// Hands `context`, which must hold a `Log` and a `Clock`, a `rooms::RoomService`, a `backend::Backend`, a
    /// `cloud::Cloud`, a `social::SocialNetwork`, an `ads::AdStage` and the three advert providers.
    ServiceClients(Context& context, wire::Transport& transport);
    ~ServiceClients() override;

    void deliver() override;

private:
    struct Clients;
    std::unique_ptr<Clients> clients_;
};

}  // namespace varlo
