/*
 * Finds where to aim a ball by probing the course with physics casts. `Survey` answers whether a
 * ball could roll straight from one point to another, going stride by stride over the ground. If
 * the goal cannot be reached directly, an A* search over a grid centred on the ball finds a way
 * round, and the farthest point along it that is still in a straight line becomes the target.
 */
#include "drive/route.h"

#include <map>
#include <queue>

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/match/game_controller.h"
#include "game/match/tags.h"

namespace varlo::drive {
namespace {

constexpr float kBallRadius = 0.5f;
/// Half the width of the lane that a ball is given.
constexpr float kClearance = 0.62f;
constexpr float kStride = 1;
constexpr float kSteepestClimb = 0.7f;
/// The search ends where the goal is this near and in plain sight.
constexpr float kApproach = 5;
constexpr float kHighestGround = 40;
// Ground is left out because its height is checked by `onGround` and the climb limit, and other
// balls do not count as obstacles.
constexpr LayerMask kSolid = ~maskOf(layers::kBall, layers::kGround, layers::kLoading);

/// What casts can tell about the ways over a course.
class Survey {
public:
    Survey(const match::GameController& game, const GameObject& goal)
        : physics_(game.service<physics::Physics>()), bounds_(game.playBounds), goal_(goal) {}

    /// Where a ball would lie.
    std::optional<Vec3> onGround(const Vec2& point) const {
        // The ray starts at a height of 40 and reaches down to -40, so ground outside that range
        // is not found.
        const auto hit = physics_.raycast({{point.x, kHighestGround, point.y}, -kUp}, 2 * kHighestGround,
                                          maskOf(layers::kGround), physics::Triggers::Ignore);
        if (!hit || !bounds_.contains(hit->point + kUp * kBallRadius)) return std::nullopt;
        return hit->point + kUp * kBallRadius;
    }

    /// `fromRest` is for a ball that may be touching something, and only has to get away from it.
    bool isClear(const Vec2& from, const Vec2& to, bool fromRest) const {
        // A way of 2.5 units is checked in 3 equal strides. From rest, the first stride has a half
        // width of 0.45, less than the ball's radius, so a wall that the ball already touches does
        // not block it; later strides use the full 0.62.
        const int strides = std::max(static_cast<int>(std::ceil(glm::distance(from, to) / kStride)), 1);
        std::optional<Vec3> last = onGround(from);
        for (int stride = 1; last && stride <= strides; ++stride) {
            const auto next = onGround(lerp(from, to, static_cast<float>(stride) / static_cast<float>(strides)));
            if (!next || !canRoll(*last, *next, fromRest && stride == 1 ? 0.9f * kBallRadius : kClearance))
                return false;
            last = next;
        }
        return last.has_value();
    }

private:
    bool canRoll(const Vec3& from, const Vec3& to, float clearance) const {
        if (to.y - from.y > kSteepestClimb * kStride) return false;
        const Vec3 ahead = normalized(to - from) * (kBallRadius / 2);
        const Vec3 side = normalized(glm::cross(kUp, to - from)) * clearance;
        // Five parallel casts cover the lane, at full clearance 0.31 apart, and run a little past
        // the end. The two casts across the end catch thin things that stand between them.
        for (const float lane : {0.0f, -1.0f, 1.0f, -0.5f, 0.5f})
            if (isBlocked(from + side * lane, to + side * lane + ahead)) return false;
        return !isBlocked(to, to + side) && !isBlocked(to, to - side);
    }

    bool isBlocked(const Vec3& from, const Vec3& to) const {
        const auto hit = physics_.linecast(from, to, kSolid, physics::Triggers::Ignore);
        // A stake that is the goal does not block, since the ball is meant to hit it.
        return hit && !(&hit->object() == &goal_ && goal_.tag() == match::tags::kStake);
    }

    const physics::Physics& physics_;
    Bounds bounds_;
    const GameObject& goal_;
};

/// The points of a short way, found by A*, from near the goal back to `from`; none when there is no way.
std::vector<Vec2> findWay(const Survey& survey, const Vec2& from, const Vec2& goal) {
    using Cell = std::pair<int, int>;
    struct Visit {
        float estimate;
        float travelled;
        Cell cell;
        Cell previous;
        // Reversed, because the priority queue pops its greatest element and the smallest estimate
        // must come first.
        bool operator<(const Visit& other) const { return estimate > other.estimate; }
    };
    const auto pointOf = [&](const Cell& cell) { return from + Vec2{cell.first, cell.second} * kStride; };

    const Cell start{0, 0};
    std::map<Cell, Cell> cameFrom;
    std::priority_queue<Visit> open;
    for (open.push({0, 0, start, start}); !open.empty();) {
        const Visit visit = open.top();
        open.pop();
        const Vec2 point = pointOf(visit.cell);
        if (cameFrom.contains(visit.cell)) continue;
        // Casts are made only when a cell is popped, after the cheap check for one already
        // reached. A cell is not marked when this way in is blocked, so another neighbour can
        // still lead to it.
        if (visit.cell != start && !survey.isClear(pointOf(visit.previous), point, visit.previous == start)) continue;
        cameFrom[visit.cell] = visit.previous;

        if (visit.cell != start && glm::distance(point, goal) < kApproach && survey.isClear(point, goal, false)) {
            std::vector<Vec2> way;
            for (Cell cell = visit.cell; cell != start; cell = cameFrom[cell]) way.push_back(pointOf(cell));
            return way;
        }
        for (const auto& [x, z] : {Cell{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
            const Cell next{visit.cell.first + x, visit.cell.second + z};
            const float travelled = visit.travelled + glm::distance(point, pointOf(next));
            open.push({travelled + glm::distance(pointOf(next), goal), travelled, next, visit.cell});
        }
    }
    return {};
}

}  // namespace

Vec3 nextWaypoint(const match::GameController& game, const Vec3& from, const GameObject& goal) {
    const Survey survey{game, goal};
    if (survey.isClear(flat(from), flat(goal.position()), true)) return goal.position();
    // The way runs from the goal's end, so the first point in reach is the farthest along. The
    // last one was cleared from rest by the search itself, so the final fallback to the goal
    // serves an empty way.
    for (const Vec2& point : findWay(survey, flat(from), flat(goal.position())))
        if (survey.isClear(flat(from), point, true)) return survey.onGround(point).value_or(goal.position());
    return goal.position();
}

}  // namespace varlo::drive
