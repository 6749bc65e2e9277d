/*
 * Turns the touches noted during a step into begin and end notices. A pair is booked when it is
 * first noted, and its count of missed steps decides in closeStep() when it ends. Notices queue up
 * until deliver() hands them to listeners on both sides.
 */
#include "engine/physics/detail/contact_book.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"

namespace varlo::physics {
namespace {

/// A rolling ball skips over bumps for an instant; that is still one contact.
constexpr int kForgivenSteps = 3;

using Hearing = void (ContactListener::*)(Collider&);

Hearing hearingFor(ContactBook::Kind kind, bool begins) {
    if (kind == ContactBook::Kind::Trigger)
        return begins ? &ContactListener::onTriggerEnter : &ContactListener::onTriggerExit;
    return begins ? &ContactListener::onCollisionEnter : &ContactListener::onCollisionExit;
}

void tellObject(const GameObject& object, Hearing hearing, Collider& other) {
    // The size is read anew each time and no iterator is held, because a listener may add or
    // remove components.
    for (size_t i = 0; i < object.components().size(); ++i)
        if (auto* listener = dynamic_cast<ContactListener*>(object.components()[i].get()))
            object.world().contain([&] { (listener->*hearing)(other); });
}

void tell(const Collider& own, Hearing hearing, Collider& other) {
    tellObject(own.object(), hearing, other);
    const Body* body = own.body();
    // A collider on the body's own object was served by the line above, and must not be told
    // twice.
    if (body && &body->object() != &own.object()) tellObject(body->object(), hearing, other);
}

}  // namespace

void ContactBook::note(Kind kind, Collider& first, Collider& second) {
    for (Pair& pair : pairs_) {
        const bool same =
            (pair.first == &first && pair.second == &second) || (pair.first == &second && pair.second == &first);
        if (!same || pair.kind != kind) continue;
        // closeStep() adds one, so a pair noted in this step ends it at 0. A trigger pair ends at
        // 1, a collision only at 4.
        pair.missedSteps = -1;
        return;
    }
    // The notice holds its own copy of the pair, since `pairs_` may grow or shrink before
    // delivery.
    notices_.push_back({pairs_.emplace_back(Pair{kind, first, second, -1}), true});
}

void ContactBook::closeStep(const std::function<bool(const Collider&)>& moving) {
    // Resting bodies may yield no notes at all, and their collisions must not end for that.
    for (Pair& pair : pairs_)
        if (pair.kind == Kind::Trigger || moving(*pair.first) || moving(*pair.second)) ++pair.missedSteps;
    endWhere([](const Pair& pair) { return pair.missedSteps > (pair.kind == Kind::Trigger ? 0 : kForgivenSteps); });
}

void ContactBook::endAll(const Collider& collider) {
    endWhere([&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

void ContactBook::endWhere(const std::function<bool(const Pair&)>& ended) {
    for (const Pair& pair : pairs_)
        if (ended(pair)) notices_.push_back({pair, false});
    std::erase_if(pairs_, ended);
}

void ContactBook::deliver() {
    // The queue is emptied first, so notices that a listener causes wait for the next delivery.
    for (const auto& [pair, begins] : std::exchange(notices_, {})) {
        if (!pair.first || !pair.second) continue;
        const Hearing hearing = hearingFor(pair.kind, begins);
        tell(*pair.first, hearing, *pair.second);
        tell(*pair.second, hearing, *pair.first);
    }
}

}  // namespace varlo::physics
