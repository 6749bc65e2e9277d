/*
 * Turns one entry of a landscape's file into placements. `place` takes spots from given points,
 * from stations along a path or from a bounded random search, and a Placer gives each spot its
 * look, height, turn and scale. Chance comes from the Placer's one random stream, so the number
 * and order of draws are part of the result. Only scattered candidates pass through `hasRoomFor`,
 * which knows `land` alone: an accepted prop keeps later ones away only if `placements` is a list
 * inside `land`.
 */
#include "content/courses/placing.h"

#include "engine/core/random.h"
#include "engine/core/record.h"

namespace varlo::content {
namespace {

constexpr int kVariants = 3;
constexpr int kTriesForEach = 12;
constexpr int kMostScattered = 1000;
constexpr float kCrowding = 0.7f;  // crowns may overlap a little

/// Makes the placements of one entry, with the variety that it asks for.
class Placer {
public:
    Placer(const Record& entry, const Landscape& land) : entry_(entry), land_(land), random_(entry.get("seed", 1)) {
        prop_ = findProp(entry["prop"].text());
        if (!prop_) entry["prop"].fail("is not a known prop");
        // `at` takes a remainder by the number of colours, so the list can't be empty.
        colors_ = entry.get("colors", std::vector{prop_->color});
        if (colors_.empty()) entry["colors"].fail("must not be empty");
        if (entry.has("scale"))
            scales_ = entry["scale"].isList() ? entry["scale"].vec2() : Vec2{readPositive(entry["scale"])};
        // Two entries must not try the same spots in the same order.
        for (const char letter : prop_->name) random_ = Random{random_.bits() + letter};
    }

    // Braced lists are evaluated from left to right, so the variant is drawn first, then a lift
    // from a range, then the scale. Another order would change the layout that a seed gives.
    Placement at(const Vec2& point, float yaw) {
        // Colours take turns: with three, the fourth call gets the first again. Rejected scatter
        // candidates use up a turn too.
        const PropLook look{colors_[made_++ % colors_.size()], static_cast<uint32_t>(random_.integer(0, kVariants))};
        const float ground = prop_->kind == PropKind::Sky ? 0 : land_.relief.heightAt(point);
        return {prop_, look, atHeight(point, ground + lift()), yaw, random_.real(scales_.x, scales_.y)};
    }

    /// Round things are turned at random unless the entry says otherwise.
    float yaw() { return entry_.get("yaw", prop_->footing == Footing::Round ? anyYaw() : 0); }
    // The draw is made even when the entry sets a yaw, so adding one to a scatter leaves the spots
    // as they were.
    float anyYaw() { return entry_.get("yaw", random_.real(0, 360)); }

    Vec2 anywhere() {
        if (entry_.has("ring")) {
            const Vec2 radii = entry_["ring"].vec2();
            const float angle = random_.real(0, 2 * kPi);
            return land_.relief.area().centre() +
                   Vec2{std::cos(angle), std::sin(angle)} * random_.real(radii.x, radii.y);
        }
        const auto [min, max] = readRectangle(entry_["within"]);
        return {random_.real(min.x, max.x), random_.real(min.y, max.y)};
    }

private:
    float lift() {
        if (!entry_.has("lift")) return 0;
        if (!entry_["lift"].isList()) return entry_["lift"].number();
        const Vec2 range = entry_["lift"].vec2();
        return random_.real(range.x, range.y);
    }

    const Record& entry_;
    const Landscape& land_;
    Random random_;
    const Prop* prop_;
    std::vector<Color> colors_;
    Vec2 scales_{1};
    size_t made_ = 0;
};

// Litter may lie on either side of the outline but not across it: with radius 0.5, -0.3 is refused
// and -0.6 passes. Anything else must be outside, by its radius plus 1, or plus the camera's
// clearance if tall.
bool keepsOffCourse(const Placement& placement, const Landscape& land) {
    const float outside = distanceOutside(land.outline, flat(placement.position));
    if (placement.prop->kind == PropKind::Litter) return std::abs(outside) > placement.radius();
    const bool tall = placement.prop->size.y * placement.scale > kTallProp;
    return outside > placement.radius() + (tall ? kCameraClearance : 1);
}

bool hasRoomFor(const Placement& placement, const Landscape& land) {
    const Vec2 point = flat(placement.position);
    const bool inSky = placement.prop->kind == PropKind::Sky;
    // Radii 2 and 3 need centres 3.5 apart, as (2 + 3) * 0.7. Sky props and those on the ground
    // don't crowd each other.
    const auto crowds = [&](const Placement& other) {
        const float least = (placement.radius() + other.radius()) * kCrowding;
        return (other.prop->kind == PropKind::Sky) == inSky &&
               lengthSquared(flat(other.position) - point) < least * least;
    };
    // A prop may reach half its radius into a bare patch: with radius 2 its centre has to stay 1
    // unit outside.
    const auto covers = [&](const Outline& piece) { return distanceOutside(piece, point) < placement.radius() / 2; };
    const auto forbids = [&](const Patch& patch) { return patch.bare && std::ranges::any_of(patch.pieces, covers); };
    if (std::ranges::any_of(land.obstacles, crowds) || std::ranges::any_of(land.scenery, crowds)) return false;
    if (inSky) return true;
    if (land.water && land.relief.heightAt(point) < land.water->level + 0.1f) return false;
    return keepsOffCourse(placement, land) && std::ranges::none_of(land.patches, forbids);
}

}  // namespace

std::vector<Station> stationsAlong(const std::vector<Vec2>& path, float spacing) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // A length of 10 with spacing 3 rounds to 3 stretches of 3.33, with stations at 1.67, 5 and
    // 8.33. The floor of 1 gives a short path one station in its middle.
    const float step = length / std::max(std::round(length / spacing), 1.0f);

    std::vector<Station> stations;
    float next = step / 2;
    for (size_t i = 1; i < path.size(); ++i) {
        const float stretch = glm::distance(path[i - 1], path[i]);
        const Vec2 along = normalized(path[i] - path[i - 1]);
        for (; next < stretch; next += step) stations.push_back({path[i - 1] + along * next, along});
        // What is left over carries past the corner: a station due at 5 on a segment of 3.5 comes
        // 1.5 into the next.
        next -= stretch;
    }
    return stations;
}

float readPositive(const Record& record) {
    constexpr float kLeast = 0.01f;
    if (record.number() < kLeast) record.fail("must be above 0");
    return record.number();
}

std::vector<Vec2> readPath(const Record& record, float rounding) {
    const auto points = record.as<std::vector<Vec2>>();
    if (points.size() < 2) record.fail("needs at least two points");
    return rounded(points, rounding, false);
}

Rectangle readRectangle(const Record& record) {
    const auto corners = record.as<std::vector<Vec2>>();
    if (corners.size() != 2) record.fail("must be two opposite corners");
    return boundsOf(corners);
}

void place(const Record& entry, const Landscape& land, std::vector<Placement>& placements) {
    entry.allowOnly({"prop", "at", "along", "every", "round", "scatter", "within", "ring", "yaw", "scale", "lift",
                     "colors", "seed"});
    Placer placer{entry, land};
    if (entry.has("at")) {
        for (const Record& spot : entry["at"].items()) {
            const auto numbers = spot.as<std::vector<float>>();
            if (numbers.size() != 2 && numbers.size() != 3) spot.fail("must be [x, z] or [x, z, yaw]");
            placements.push_back(placer.at({numbers[0], numbers[1]}, numbers.size() == 3 ? numbers[2] : placer.yaw()));
        }
    } else if (entry.has("along")) {
        const std::vector<Vec2> path = readPath(entry["along"], entry.get("round", 0.0f));
        // Here the entry's yaw is added to the path's direction.
        for (const Station& station : stationsAlong(path, readPositive(entry["every"])))
            placements.push_back(placer.at(station.at, yawAlong(station.along) + placer.yaw()));
    } else {
        int wanted = entry["scatter"].integer(1, kMostScattered);
        // The tries are one shared budget: 5 wanted props get 60 between them. Running out isn't
        // an error, the entry just gets fewer props.
        for (int tries = wanted * kTriesForEach; tries > 0 && wanted > 0; --tries) {
            const Vec2 point = placer.anywhere();
            const Placement candidate = placer.at(point, placer.anyYaw());
            if (!hasRoomFor(candidate, land)) continue;
            placements.push_back(candidate);
            --wanted;
        }
    }
}

}  // namespace varlo::content
