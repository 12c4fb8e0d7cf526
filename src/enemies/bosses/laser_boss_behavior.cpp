/*
 * Draws a laser that bounces from surface to surface, and fires when the animator reports a hit.
 * Each renderer becomes one line, and a line shows one straight stretch of the path. AimLaser
 * traces the path anew at each call and shares its points with AddStretch, whose next free line is
 * given by their number. Colour and visibility are set separately.
 */
#include "enemies/bosses/laser_boss_behavior.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kLaserLength = 300.0f;
constexpr float kClearance = 0.2f;        // a bounce starts this far short of the surface
constexpr float kFlattestBounce = 0.96f;  // the cosine from which two stretches could not be told apart

}  // namespace

void LaserBossBehavior::OnCreate() {
    ShootingEnemyBehavior::OnCreate();
    for (MeshRenderer* beam : laserRenderers) lasers.emplace_back().Init(*beam);
    DisableLaser();
    ScheduleBossMusic();
}

void LaserBossBehavior::Init() {
    ShootingEnemyBehavior::Init();
    // Read after the base has run, so the aura follows the state in which that leaves isDead.
    auraParticle->SetActive(!isDead);
}

void LaserBossBehavior::OnDeath() {
    ShootingEnemyBehavior::OnDeath();
    auraParticle->SetActive(false);
}

void LaserBossBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    ShootingEnemyBehavior::OnAnimatorCallback(callbackType);
    if (callbackType != EnemyCallbackType::Hit) return;
    Fire();
    gunFireParticle->Play();
}

void LaserBossBehavior::MakeLaserYellow() {
    isLaserRed = false;
    for (const LaserLine& line : lasers) line.SetColor(settings.yellowLaserColor);
}

void LaserBossBehavior::MakeLaserRed() {
    isLaserRed = true;
    for (const LaserLine& line : lasers) line.SetColor(settings.redLaserColor);
}

void LaserBossBehavior::EnableLaser() {
    for (const LaserLine& line : lasers) line.SetActive(true);
}

void LaserBossBehavior::DisableLaser() {
    isLaserRed = false;
    for (const LaserLine& line : lasers) line.SetActive(false);
}

// Each pass casts one ray and adds at most one stretch, so the number of renderers limits the
// bounces. A ray that meets nothing is drawn at full length and ends the path.
void LaserBossBehavior::AimLaser() {
    Vector3 origin = shootingPoint->Position();
    Vector3 direction = GetTransform().Forward();
    lasetHitPoints.clear();

    while (lasetHitPoints.size() < lasers.size()) {
        const std::optional<RaycastHit> hit = Physics::Raycast(origin, direction, kLaserLength, collisionLayer);
        if (!hit) {
            const Vector3 end = origin + direction * kLaserLength;
            AddStretch(origin, end, end);
            break;
        }

        const Vector3 reflected = glm::reflect(direction, hit->normal);
        // The sign is dropped, so both a head-on hit (-1) and a grazing one (near 1) count as too
        // flat, while a bounce at 45 degrees gives 0. The first stretch is drawn regardless.
        const bool isTooFlat = std::abs(glm::dot(direction, reflected)) > kFlattestBounce;
        if (isTooFlat && !lasetHitPoints.empty()) break;

        // The line is drawn up to the surface, but the path goes on from 0.2 units before it, so
        // the next ray doesn't start inside the obstacle.
        AddStretch(origin, hit->point, hit->point - direction * kClearance);
        if (&hit->collider->GetObject() == &target->GetObject()) break;
        origin = lasetHitPoints.back();
        direction = reflected;
    }

    // With five lines and two stretches, the first two are shown and the other three hidden,
    // whatever an earlier aim left on.
    for (std::size_t index = 0; index < lasers.size(); ++index) lasers[index].SetActive(index < lasetHitPoints.size());
}

void LaserBossBehavior::AddStretch(Vector3 start, Vector3 end, Vector3 pathPoint) {
    const Vector3 scale{settings.laserThickness, settings.laserThickness, Distance(start, end)};
    // The number of points so far is the index of the free line, so the point is added only
    // afterwards.
    lasers[lasetHitPoints.size()].Init(start, end, scale);
    lasetHitPoints.push_back(pathPoint);
}

}  // namespace Corvane::Brakkan
