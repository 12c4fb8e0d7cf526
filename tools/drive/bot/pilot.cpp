/*
 * Chooses at each look between standing still, twelve even compass steps and the wanted way
 * itself. LookAround and WatchBosses gather the threats, WantedDirection sets the goal, and Score
 * weighs progress towards it against Danger. Shots, beams, heading and the time without a shot
 * carry over from one look to the next, so one Pilot must be asked at steady intervals of
 * kReactionTime. Positions are flattened to y = 0 before they are compared.
 */
#include "drive/bot/pilot.h"

#include <algorithm>

#include "enemies/base_enemy_behavior.h"
#include "enemies/bosses/boss_bomb_behaviour.h"
#include "enemies/bosses/boss_bomber_behaviour.h"
#include "enemies/bosses/laser_boss_behavior.h"
#include "enemies/projectiles/boss_sniper_bullet_behavior.h"
#include "enemies/projectiles/grenade_behavior.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "player/body/enemy_detector.h"
#include "player/character_behaviour.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"

namespace Drive {
namespace {

using Corvane::Brakkan::BaseEnemyBehavior;
using Corvane::Brakkan::CharacterBehaviour;
using Corvane::LevelSystem::ActiveRoom;

constexpr int kDirections = 12;
constexpr float kSpeed = 6.0f;     // roughly the character's, in units a second
constexpr float kStepTime = 0.4f;  // how far ahead a step is judged
constexpr float kSight = 12.0f;    // shots farther off are not noticed
constexpr float kShotBerth = 1.3f;
constexpr float kEnemyBerth = 5.0f;
constexpr float kBeamBerth = 1.9f;
constexpr float kBeamOvershoot = 8.0f;  // a beam that ends on the player is as deadly behind it

Vector3 OnGround(Vector3 point) {
    return {point.x, 0.0f, point.z};
}

// 1 at no distance, falling to 0 at `berth`.
float Nearness(float distance, float berth) {
    // With a berth of 1.3, a distance of 0.65 gives 0.5, and anything beyond 1.3 gives 0 rather
    // than a negative value.
    return Clamp01(1.0f - distance / berth);
}

// The clamp keeps to the stretch between the ends: a point past either end is measured to that
// end.
float DistanceFromLine(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 direction = Normalized(end - start);
    return Distance(point, start + direction * Clamp(glm::dot(point - start, direction), 0.0f, Distance(start, end)));
}

bool HasLineOfFire(Vector3 from, Vector3 to) {
    static const LayerMask obstacles = LayerMask::Named({"Obstacle"});
    // The muzzle is off centre, so a line that only just clears a corner is no good.
    const Vector3 aside = Normalized(glm::cross(kUp, to - from)) * 0.3f;
    // Two parallel rays, 0.3 to either side, must both be clear.
    return std::ranges::none_of(std::array{aside, -aside}, [&](Vector3 offset) {
        return Physics::Raycast(from + offset + kUp, to - from, Distance(from, to), obstacles).has_value();
    });
}

// The enemy that the gun is on, else the nearest that is still to be beaten, which may be a boss in hiding.
const BaseEnemyBehavior* Quarry(Vector3 from) {
    // The character is not checked for null here, so ChooseDirection may be called only while
    // there is one; LevelPlayer asks CanSteer first.
    if (const BaseEnemyBehavior* aimed = CharacterBehaviour::GetBehaviour()->ClosestEnemyBehaviour()) return aimed;
    const BaseEnemyBehavior* nearest = nullptr;
    if (ActiveRoom::AreAllEnemiesDead()) return nearest;
    for (const BaseEnemyBehavior* enemy : ActiveRoom::Enemies()) {
        if (!enemy || enemy->CurrentHealth() <= 0.0f || !enemy->GetObject().IsActiveSelf()) continue;
        if (!nearest || Distance(enemy->Position(), from) < Distance(nearest->Position(), from)) nearest = enemy;
    }
    return nearest;
}

}  // namespace

Vector3 Pilot::ChooseDirection() {
    LookAround();
    const Vector3 wanted = WantedDirection();
    // Standing to shoot, or having no living enemy, sets the clock back to zero.
    secondsWithoutShot = wanted == kZero || enemies.empty() ? 0.0f : secondsWithoutShot + kReactionTime;
    Vector3 best = kZero;
    float bestScore = Score(kZero, wanted);
    // The extra turn, index 12, tries the wanted way exactly, which may lie between two compass
    // steps. As only a higher score replaces the best, a tie leaves the earlier choice, with
    // standing still first of all.
    for (int index = 0; index <= kDirections; ++index) {
        const Vector3 direction = index == kDirections
                                      ? wanted
                                      : Euler(0.0f, 360.0f * static_cast<float>(index) / kDirections, 0.0f) * kForward;
        const float score = Score(direction, wanted);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(direction, score);
    }
    return heading = best;
}

void Pilot::LookAround() {
    position = OnGround(CharacterBehaviour::GetPlayerTransform()->Position());

    // A shot's course is known only at the second look.
    const std::vector<Shot> seenBefore = std::exchange(shots, {});
    for (const Collider* collider : Physics::OverlapSphere(position, kSight, LayerMask::Named({"EnemyBullet"}))) {
        Shot shot{collider->GetTransform(), OnGround(collider->GetTransform().Position()), kZero};
        // A shot that moved 1.5 units since the last look gets a speed of 9 units a second. One
        // that is new, or was out of sight last time, counts as standing still for this look.
        for (const Shot& before : seenBefore) {
            if (before.transform == shot.transform) shot.velocity = (shot.position - before.position) / kReactionTime;
        }
        shots.push_back(shot);
    }

    enemies.clear();
    for (const BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) enemies.push_back(OnGround(enemy->Position()));

    // Cleared before WatchBosses, which adds to the same list. Beams are left alone here because
    // they must outlast a look.
    blasts.clear();
    for (const auto* grenade : Scene::FindComponents<Corvane::Brakkan::GrenadeBehavior>()) {
        blasts.push_back({OnGround(grenade->GetTransform().Position()), grenade->explosionRadius});
    }
    WatchBosses();
}

void Pilot::WatchBosses() {
    using namespace Corvane::Brakkan;
    for (const auto* bomb : Scene::FindComponents<BossBombBehaviour>()) {
        if (bomb->IsPlaced()) blasts.push_back({OnGround(bomb->GetTransform().Position()), bomb->Radius() + 0.6f});
    }

    // A laser goes out as the shot leaves, and its line is to be kept clear of until that has passed.
    if (!Scene::FindComponent<BossSniperBulletBehavior>()) beams.clear();
    for (const BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
        if (const auto* bomber = dynamic_cast<const BossBomberBehaviour*>(enemy)) {
            blasts.push_back({OnGround(bomber->Position()), bomber->KickDistance() + 0.6f});
        }
        const auto* gunner = dynamic_cast<const LaserBossBehavior*>(enemy);
        if (!gunner || !gunner->IsLaserRed()) continue;
        beams.clear();
        Vector3 start = OnGround(gunner->Position());
        // The hit points form a chain: each stretch starts where the last one hit, not at its
        // lengthened end.
        for (const Vector3 point : gunner->LaserHitPoints()) {
            const Vector3 end = OnGround(point);
            const float overshoot = Distance(end, position) < kShotBerth ? kBeamOvershoot : 0.0f;
            beams.push_back({start, end + Normalized(end - start) * overshoot});
            start = end;
        }
    }
}

Vector3 Pilot::WayTo(Vector3 goal) const {
    for (const Vector3 corner : NavMesh::CalculatePath(position, goal)) {
        // Corners underfoot are passed over, since they give no useful direction. If none is left,
        // the way is straight to the goal.
        if (Distance(OnGround(corner), position) > 0.6f) return Normalized(OnGround(corner) - position);
    }
    return Normalized(OnGround(goal) - position);
}

Vector3 Pilot::WantedDirection() const {
    if (const BaseEnemyBehavior* quarry = Quarry(position)) {
        const CharacterBehaviour& character = *CharacterBehaviour::GetBehaviour();
        const Vector3 target = OnGround(quarry->Position());
        // Closing in to 0.8 of the radius leaves a margin: with a radius of 10 it walks on until
        // it is within 8.
        const bool isInRange = Distance(position, target) < character.GetEnemyDetector()->DetectorRadius() * 0.8f;
        return character.IsCloseEnemyFound() && isInRange && HasLineOfFire(position, target) ? kZero : WayTo(target);
    }
    // No quarry is left, so it makes for the first exit, or stands still if there is none.
    if (ActiveRoom::ExitPoints().empty() || !ActiveRoom::ExitPoints().front()) return kZero;
    return WayTo(ActiveRoom::ExitPoints().front()->GetTransform().Position());
}

float Pilot::Danger(Vector3 direction) const {
    // The step ends after 0.4 s, while shots are followed for 12 ticks of 0.06 s, or 0.72 s. For
    // the rest of that time the player is taken to stand where the step ended.
    const auto whereAt = [&](float time) { return position + direction * kSpeed * std::min(time, kStepTime); };
    float danger = 0.0f;
    for (const Shot& shot : shots) {
        float closest = kShotBerth;
        for (int tick = 1; tick <= 12; ++tick) {
            const float time = 0.06f * static_cast<float>(tick);
            closest = std::min(closest, Distance(shot.position + shot.velocity * time, whereAt(time)));
        }
        danger += 8.0f * Nearness(closest, kShotBerth);
    }
    for (const Blast& blast : blasts) {
        danger += 9.0f * Nearness(Distance(blast.center, whereAt(kStepTime)), blast.radius + 1.2f);
    }
    for (const Beam& beam : beams) {
        danger += 9.0f * Nearness(DistanceFromLine(whereAt(kStepTime), beam.start, beam.end), kBeamBerth);
    }
    for (const Vector3 enemy : enemies) {
        const float nearness = Nearness(Distance(enemy, whereAt(kStepTime)), kEnemyBerth);
        // Squaring makes the cost climb steeply close up: 1.25 at 2.5 units, but 3.2 at 1 unit.
        danger += 5.0f * nearness * nearness;
    }
    return danger;
}

float Pilot::Score(Vector3 direction, Vector3 wanted) const {
    // The longer it has gone without a shot, the more it will risk to get one.
    const float urge = 1.5f + std::min(secondsWithoutShot, 4.0f);
    // Going straight the wanted way earns 1.5 at first and 5.5 after four seconds. A shot passing
    // at 0.65 costs 4, so it holds the bot back at first but not later.
    float score = glm::dot(direction, wanted) * urge - Danger(direction);
    if (direction == kZero) return score;

    // The way itself leads round things; any other step must not run into them.
    for (const float share : {0.4f, 1.0f}) {
        // Looks 0.96 and 2.4 units ahead; the nearer look catches a thin obstacle with free ground
        // behind it. Each costs its distance from walkable ground, or the full length of the step
        // if none is found within 3 units.
        const Vector3 step = position + direction * kSpeed * kStepTime * share;
        if (direction != wanted)
            score -= Distance(step, OnGround(NavMesh::SamplePosition(step, 3.0f).value_or(position)));
    }
    // In a fight, keep moving, and the same way round.
    if (!enemies.empty()) score += 0.1f + 0.25f * glm::dot(direction, heading);
    return score;
}

}  // namespace Drive
