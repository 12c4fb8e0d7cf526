/*
 * Moves the shield and the zones after the player once a frame, and lets the zones hurt and sound
 * as enemies touch them. Without a player the follower stays where it is.
 */
#include "player/abilities/effects/player_followers.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/effects/living_enemy.h"
#include "player/character_behaviour.h"

namespace Corvane {

// A critically damped spring, solved exactly, so that a long frame cannot make it swing.
void PlayerFollower::OnLateFrame() {
    const Transform* player = Brakkan::CharacterBehaviour::GetPlayerTransform();
    if (!player) return;

    const Vector3 target = player->Position() + offset;
    const Vector3 gap = GetTransform().Position() - target;
    // From rest at a gap of 1, with 0.05 for smoothTime and a frame of 0.025 s, stiffness is 40
    // and decay 0.37; the gap shrinks to 2 * 0.37, about 0.74.
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * Time::Delta());
    const Vector3 pull = (velocity + gap * stiffness) * Time::Delta();
    velocity = (velocity - pull * stiffness) * decay;
    GetTransform().SetPosition(target + (gap + pull) * decay);
}

void Shield_Controller::OnCreate() {
    // A new shield starts with the whole look; AbsorbHit changes it later.
    Materialname->GetComponent<Renderer>()->SetMaterial(OriginalM);
}

namespace Brakkan {

void ZoneController::OnStart() {
    AudioController::PlaySound(startSound);
}

void ZoneController::OnTriggerEnter(Collider& other) {
    const std::vector<AudioClip>& screams = AudioController::GetAudioClips().enemyScreems;
    if (LivingEnemy(other) && !screams.empty()) AudioController::PlaySound(screams.front());
}

void ZoneController::OnTriggerStay(Collider& other) {
    if (BaseEnemyBehavior* enemy = LivingEnemy(other)) {
        // No timer holds this back, unlike the storm's, so Damage is the loss for a single step.
        enemy->TakeDamage(Damage, GetTransform().Position(), GetTransform().Forward());
    }
}

}  // namespace Brakkan
}  // namespace Corvane
