/*
 * Checks an enemy's entry once it is read: its weapon must be an existing model, its animator
 * graph must raise the events listed for its kind, and the projectile, speed or durations that its
 * kind attacks with must be set.
 */
#include "content/enemies/enemy_recipe.h"

#include "engine/render/mesh.h"

using Corvane::Brakkan::EnemyCallbackType;

namespace {

std::vector<EnemyCallbackType> NeededEvents(const EnemyRecipe& recipe) {
    using enum EnemyCallbackType;
    if (recipe.kind == EnemyKind::Cowboy) return {LeftHit, RightHit, HitFinish};
    if (recipe.kind == EnemyKind::Demo) return {HitFinish};
    // A Shotguner needs ReloadFinished whatever its canReload says. For a Cowboy or Demo canReload
    // changes nothing, as they have returned above.
    if (recipe.kind == EnemyKind::Shotguner || recipe.canReload) return {Hit, ReloadFinished, HitFinish};
    return {Hit, HitFinish};
}

}  // namespace

void EnemyRecipe::AfterRead(const Archive& archive) const {
    archive.Require(Mesh::Exists(weapon), "the name of a model as its weapon");
    figure.RequireEvents(archive, NeededEvents(*this));

    if (kind == EnemyKind::Grenader) {
        archive.Require(projectile && eliteProjectile, "a projectile and an eliteProjectile");
    } else if (kind != EnemyKind::Demo && kind != EnemyKind::Melee) {
        // Range, Rifle, Cowboy, Shotguner and Sniper come here. A bulletSpeed left out stays 0 and
        // is refused.
        archive.Require(projectile && bulletSpeed > 0.0f, "a projectile and a bulletSpeed above 0");
    }
    if (kind == EnemyKind::Sniper) {
        archive.Require(yellowAimingDuration > 0.0f && redAimingDuration > 0.0f, "two aiming durations above 0");
    }
}
