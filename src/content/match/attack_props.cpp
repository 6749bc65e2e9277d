/*
 * Builds the things through which attacks show themselves in a match. The template function
 * registers mines to be made on demand and a picture for each attack, while the other entry points
 * create objects straight into a world. The boot, hammer, rings and hand are made once, inactive,
 * and stored in fields of the GameController, which therefore has to exist first. The particle
 * effects are different: they are only created under the names in match::effects, and no reference
 * to them is kept here.
 */
#include "content/match/attack_props.h"

#include "content/items/item_models.h"
#include "content/match/attack_models.h"
#include "engine/core/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "game/layers.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/attacks/fire_particle_system.h"
#include "game/match/attacks/hand_controller.h"
#include "game/match/attacks/place_attack_controller.h"
#include "game/match/display/match_display.h"
#include "game/match/game_controller.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/tags.h"

namespace varlo::content {
namespace {

using namespace render;

// Gives both mines the same touch area. The sphere is centred 0.5 above the origin with a radius
// of 0.95, so it reaches from 0.45 below the origin to 1.45 above it. It is a trigger and not a
// solid body.
void makePlaceable(GameObject& attack, const char* tag) {
    attack.setTag(tag);
    attack.add<physics::Collider>(physics::Sphere{0.95f}, kUp * 0.5f).setTrigger(true);
    attack.add<match::PlaceAttackController>();
}

void buildMine(GameObject& mine) {
    mine.add<MeshRenderer>(mineModel, Material{.highlight = 0.6f});
    makePlaceable(mine, match::tags::kMine);
}

void buildReverseMine(GameObject& mine) {
    Context& context = mine.world().context();
    const auto chevrons = context.shared<Pictures>().get(
        match::leadingLinesImage(context.shared<match::ItemCatalogue>().ball(match::kBasicBall)));
    // The list fills the model's four material slots in order, and the chevrons belong to the
    // second, so an entry added or dropped would move them to another part.
    mine.add<MeshRenderer>(reverseMineModel).materials = {{}, {.blend = Blend::Alpha, .texture = chevrons}, {}, {}};
    mine.add<match::ReverseMineAnimatorController>();
    makePlaceable(mine, match::tags::kReverseMine);
}

// `speed` is the upper limit and half of it the lower, so 16 throws clods at 8 to 16. The positive
// gravity brings them down again, where the negative one in cloud() lets puffs rise.
ParticleStyle clods(const Color& color, const Color& otherColor, float speed) {
    return {.shape = ParticleShape::Chip,
            .burst = 22,
            .life = {0.6f, 1},
            .speed = {speed / 2, speed},
            .cone = 50,
            .radius = 0.5f,
            .gravity = 16,
            .spin = 500,
            .size = {0.15f, 0.35f},
            .color = color,
            .otherColor = otherColor,
            .endTint = kWhite};
}

// `size` is the largest size at birth. With 1.8, puffs start between 0.9 and 1.8 and grow to twice
// that by the end of their life.
ParticleStyle cloud(const Color& color, const Color& otherColor, float size) {
    return {.burst = 14,
            .life = {0.6f, 1.1f},
            .speed = {3, 7},
            .cone = 88,
            .radius = 0.5f,
            .gravity = -1.5f,
            .drag = 3.5f,
            .size = {size / 2, size},
            .endScale = 2,
            .color = color,
            .otherColor = otherColor};
}

}  // namespace

GameObject& addBoot(World& world) {
    GameObject& boot = world.create("Boot").setActive(false);
    addMalletLooks(boot, bootModel, {1.65f, 0, 0});
    return boot;
}

GameObject& addSledgeHammer(World& world, std::function<void()> onHit) {
    GameObject& hammer = world.create("SledgeHammer").setActive(false);
    // The grip is the pivot of the swing, at the far end of the handle. The mesh is shifted back
    // by the same reach, so at a pitch of 0 the head lies at the hammer's own origin, lowered by
    // 0.1. Both offsets have to change together.
    GameObject& grip = hammer.createChild("Grip").setLocalPosition({0, -0.1f, kHammerReach});
    grip.add<MeshRenderer>([] { return sledgeHammerModel().move(kForward * -kHammerReach); },
                           Material{.highlight = 0.4f});
    // It rises slowly while the camera arrives, and falls at once.
    const auto swing = [&grip](float t) {
        // Of the 0.85 seconds, about 0.70 go into the rise from 30 to 85 degrees and about 0.15
        // into the fall to 0. Both branches give 85 at the changeover, so the pose does not jump.
        constexpr float kWindUp = 0.82f;
        const float raised = t < kWindUp ? lerp(30.0f, 85.0f, ease::out(t / kWindUp))
                                         : lerp(85.0f, 0.0f, ease::in((t - kWindUp) / (1 - kWindUp)));
        grip.setLocalEuler({raised, 0, 0});
    };
    // The swing is only defined here, and something else has to play it. `onHit` hangs on the exit
    // of the state, so it belongs to the end of the fall and not to its start.
    grip.add<Animator>().define(
        "SwingSledgeHammer",
        {.duration = 0.85f, .apply = swing, .onExit = match::FireParticleSystem{hammer, std::move(onHit)}});
    return hammer;
}

void addAttackEffects(World& world) {
    const auto effect = [&](const char* name, std::initializer_list<ParticleStyle> styles) {
        GameObject& object = world.create(name);
        // The named object has an emitter with a burst of 0, and the visible styles sit on the
        // raised child.
        object.add<ParticleEmitter>(ParticleStyle{.burst = 0});
        // Clear of the ground, which would cut the puffs in half.
        GameObject& raised = object.createChild("Emitters").setLocalPosition(kUp * 0.7f);
        for (const ParticleStyle& style : styles) raised.add<ParticleEmitter>(style);
    };
    const ParticleStyle flames{.burst = 18,
                               .life = {0.3f, 0.6f},
                               .speed = {8, 20},
                               .cone = 90,
                               .drag = 5,
                               .size = {1.2f, 2.4f},
                               .endScale = 1.5f,
                               .color = Color::hex(0xFFE45C),
                               .otherColor = Color::hex(0xFF5A1F)};
    const Color soil = Color::hex(0x7A5230);
    const Color dust = Color::hex(0xE8DCC0, 0.85f);
    effect(match::effects::kMineExplosion,
           {cloud(Color::hex(0x55555F), Color::hex(0x8C8C96), 1.8f), flames, clods(soil, Color::hex(0x333944), 16)});
    effect(match::effects::kHammerDust, {cloud(dust, dust.shaded(0.85f), 1.2f), clods(soil, soil.shaded(1.3f), 9)});
    effect(match::effects::kFreedTurf, {clods(soil, Color::hex(0x5DBB46), 8)});
}

void addAttackTemplates(Library& library, Context& context) {
    library.addTemplate("Attacks/Prefabs/MinePrefab", buildMine);
    library.addTemplate("Attacks/Prefabs/ReverseMinePrefab", buildReverseMine);
    for (const std::string_view attack : match::kAttackNames) {
        // The name is captured by value because the model may be built after this loop has moved
        // on.
        const auto show = [attack](GameObject& model) {
            model.add<MeshRenderer>(attackEmblem(attack), Material{.highlight = 0.4f});
        };
        context.shared<Pictures>().addModel(match::attackImage(attack), show, {.yaw = 20});
    }
}

void addAttackProps(match::GameController& game) {
    World& world = game.world();
    game.Boot = addBoot(world);
    game.SledgeHammer = addSledgeHammer(world, guarded(game, &match::GameController::onSledgeHammerHit));

    // One lazy mesh serves the rings of all seats. A ring is made for every possible seat, however
    // many play, and its index in the list is the seat number.
    const auto ring = std::make_shared<LazyMesh>(embedRingModel);
    for (int seat = 0; seat < match::kMaxSeats; ++seat) {
        GameObject& surround = world.create("EmbeddedBallSurround").setActive(false);
        surround.add<MeshRenderer>(ring).castsShadow = false;
        game.EmbeddedBallSurrounds.emplace_back(surround);
    }

    // The layer keeps the hand out of the map camera's view.
    game.handObject = world.create("Hand").setLayer(layers::kOffMap).setActive(false);
    game.handObject->add<MeshRenderer>(handModel, Material{.emission = kWhite.shaded(0.3f)});
    game.handObject->add<match::HandController>();
    addAttackEffects(world);
}

}  // namespace varlo::content
