/*
 * Builds one device's service clients as a single bundle and registers them with the context. The
 * backend, cloud and social clients share one account link, the rooms client works on the
 * transport itself, and the advert providers share one stage. `deliver` is passed on to the link,
 * the rooms and the stage in turn.
 */
#include "services/clients.h"

#include "engine/core/log.h"
#include "services/ads/ad_networks.h"
#include "services/backend/backend_client.h"
#include "services/cloud/cloud_client.h"
#include "services/rooms/room_client.h"
#include "services/social/social_client.h"

namespace varlo {

struct ServiceClients::Clients {
    Clients(wire::Transport& transport, const Clock& clock, Log& log)
        : rooms(transport, clock, log), account(transport, clock, log) {}

    rooms::RoomClient rooms;
    // Members are initialised in the order of declaration, so the link must stand before the three
    // clients that are built on it, and `stage` before the adverts.
    wire::AccountLink account;
    backend::BackendClient backend{account};
    cloud::CloudClient cloud{account};
    social::SocialClient social{account};
    ads::AdStage stage;
    ads::PlacementAds placementAds{stage};
    ads::InterstitialAds interstitialAds{stage};
    ads::CachedAds cachedAds{stage};
};

ServiceClients::ServiceClients(Context& context, wire::Transport& transport)
    : clients_(std::make_unique<Clients>(transport, context.get<Clock>(), context.get<Log>())) {
    context.provide<rooms::RoomService>(clients_->rooms);
    context.provide<backend::Backend>(clients_->backend);
    context.provide<cloud::Cloud>(clients_->cloud);
    context.provide<social::SocialNetwork>(clients_->social);
    context.provide(clients_->stage);
    context.provide(clients_->placementAds);
    context.provide(clients_->interstitialAds);
    context.provide(clients_->cachedAds);
}

// Defaulted here, where `Clients` is complete, since `unique_ptr` cannot delete an incomplete
// type.
ServiceClients::~ServiceClients() = default;

void ServiceClients::deliver() {
    clients_->account.deliver();
    clients_->rooms.deliver();
    clients_->stage.deliver();
}

}  // namespace varlo
