/*
 * Fills the store's detail view for one item. Gear gets its stats and a model made from the match
 * templates, which is reduced to what should be seen, fitted to a common size and hung in the
 * view; packs get their texts written into fixed slots. `showOffer` sets the price and the buttons
 * and judges by the visible block whether the item is gear, so `showGear` or `showPack` must come
 * before it.
 */
#include "game/shell/store/item_detail.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "game/layers.h"
#include "game/match/records/item_catalogue.h"

namespace varlo::shell {
namespace {

/// Only the look of a mallet, leaning so that its length fills the view.
void addMallet(GameObject& holder, const match::MalletDataItem& mallet) {
    constexpr Vec3 kLean{0, 0, -42};
    GameObject& copy = holder.world().instantiate(match::malletTemplate(mallet));
    // The first child is moved to the holder before the copy is destroyed, since it would
    // otherwise go with its parent.
    copy.child(0).setParent(&holder).setActive(true).setLocalEuler(kLean);
    // Switched off first, so that the remains do not show or act until the removal takes effect.
    destroy(copy.setActive(false));
}

void addBall(GameObject& holder, const match::BallDataItem& ball) {
    GameObject& copy = holder.world().instantiate(match::ballTemplate(ball, ball.default_color), &holder);
    copy.setLocalEuler({0, ball.start_offset, 0});
    // With the hinges gone and the bodies kinematic, the ball stays where the view puts it instead
    // of falling or swinging.
    for (physics::Hinge* hinge : copy.allInChildren<physics::Hinge>()) destroy(*hinge);
    for (physics::Body* body : copy.allInChildren<physics::Body>()) body->setKinematic(true);
}

/// Centres `holder`, which stands at the origin, on what it holds, and scales that to `radius`.
void fitInto(GameObject& holder, float radius) {
    // The points are in world space, which matches the holder's own space only while it is
    // unscaled, unturned and at the origin. The fitting must therefore come before the holder is
    // hung in the view.
    std::vector<Vec3> points;
    for (const render::MeshRenderer* part : holder.allInChildren<render::MeshRenderer>())
        for (const render::Vertex& vertex : part->mesh().vertices)
            points.push_back(part->object().toWorld(vertex.position));
    // Without vertices there is no first point to start the bounds from, and the holder keeps its
    // size.
    if (points.empty()) return;
    Bounds bounds{points[0], points[0]};
    for (const Vec3& point : points) bounds.include(point);

    const Vec3 half = bounds.size() / 2.0f;
    // The longest half side is brought to `radius`: a box of 4 by 2 by 2 with radius 1 gets the
    // scale 0.5. Its centre is scaled too before it is subtracted, so one at x = 3 moves the
    // holder to x = -1.5.
    const float scale = radius / std::max({half.x, half.y, half.z});
    holder.setLocalScale(scale).setLocalPosition(-bounds.centre() * scale);
}

}  // namespace

void ItemDetail::showBlock(const StoreItem& item) {
    detailTitleText->setText(item.name);
    baseDetailInfo->setActive(item.kind == ItemKind::Mallet || item.kind == ItemKind::Ball);
    chatDetailInfo->setActive(item.kind == ItemKind::Chat);
    emojiDetailInfo->setActive(item.kind == ItemKind::Emoji);
}

void ItemDetail::showGear(const StoreItem& gear) {
    showBlock(gear);
    stats.show(gear);
    hangModel(gear);
}

void ItemDetail::hangModel(const StoreItem& gear) {
    constexpr float kBallRadius = 0.85f;
    // The previous model goes first, or it would stand in the same place as the new one.
    if (currentModel) destroy(*currentModel);
    GameObject& holder = world().create(gear.id + "Model");
    const auto& catalogue = context().shared<match::ItemCatalogue>();
    if (gear.kind == ItemKind::Mallet) {
        addMallet(holder, catalogue.mallet(gear.id));
    } else {
        addBall(holder, catalogue.ball(gear.id));
    }
    fitInto(holder, gear.kind == ItemKind::Ball ? kBallRadius : 1);
    currentModel = holder.setParent(&*positionForDetail).setLayer(layers::kShowcase);
}

void ItemDetail::showPack(const StoreItem& pack, const std::vector<std::string>& contents) {
    showBlock(pack);
    const auto& slots = pack.kind == ItemKind::Emoji ? emojiSlots : chatSlots;
    // The slots set the count: a pack must bring at least as many texts as there are slots, or
    // `at` throws, and further texts are not shown.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->setText(contents.at(i));
}

void ItemDetail::showOffer(const StoreItem& item, const account::PlayerHandler& player) {
    const bool owned = item.ownedBy(player);
    // Owned gear offers the select button, while an owned pack, which cannot be selected here,
    // shows the purchased icon instead.
    const bool isGear = baseDetailInfo->activeSelf();
    price.show(item);
    detailViewPriceCoin->setActive(!owned);
    detailViewBuyButton->setActive(!owned);
    purchasedIcon->setActive(owned && !isGear);
    detailSelectButton->setActive(owned && isGear);
    detailSelectButton->require<ui::Button>().interactable = !item.equippedBy(player);
    detailSelectButton->getInChildren<ui::Text>()->setText(item.equippedBy(player) ? "Selected" : "Select");
}

void ItemDetail::shiftDetail(float angle) {
    // Turns the place that holds the model, not the model itself. Multiplying from the left keeps
    // the turn about the upright axis even when that place is tilted.
    if (currentModel) positionForDetail->setRotation(angleAxis(angle, kUp) * positionForDetail->rotation());
}

}  // namespace varlo::shell
