// The character's moving, aiming and picking up.

#include "core/utilities/core_extensions.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "platform/controls/control.h"
#include "player/body/aim_ring_behavior.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/physics_helper.h"
#include "player/guns/base_gun_behavior.h"
#include "run/chests/abstract_chest_behavior.h"
#include "run/drops/base_drop_behavior.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {

namespace {

// Compared with a squared length, 0.1 means a push of about 0.32: an input of 0.3 (0.09) is
// ignored, one of 0.4 (0.16) moves the body.
constexpr float kDeadZone = 0.1f;         // the squared length up to which input is ignored
constexpr float kFirstTargetLead = 5.0f;  // the turn towards a first enemy starts from this far ahead
constexpr float kRingStartScale = 1.4f;
constexpr float kRingCloseTime = 0.2f;  // seconds
constexpr Vector3 kOutOfSight{0.0f, 0.0f, -999.0f};

Vector3 MovementInput() {
    // Without a control the input is zero, so the character simply stands.
    const IControlBehavior* control = Control::CurrentControl();
    return control && control->IsMovementInputNonZero() ? control->MovementInput() : kZero;
}

// The way over the ground that looks like `input` on the screen. The tilted camera shortens what runs up the screen,
// so that part counts double.
Vector3 GroundDirection(Vector3 input) {
    const Transform& camera = Camera::Main()->GetTransform();
    // Dropping y keeps the body at its height. With the camera pitched down by 30 degrees, its up
    // vector has a ground part of 0.5, which doubling brings back to 1. The result is not
    // normalised here.
    return SetY(camera.Right() * input.x + 2.0f * camera.Up() * input.z, 0.0f);
}

AbstractChestBehavior* ChestOf(const Collider& collider) {
    const bool isChest = collider.GetObject().HasTag(PhysicsHelper::TAG_CHEST);
    return isChest ? collider.GetComponent<AbstractChestBehavior>() : nullptr;
}

}  // namespace

void CharacterBehaviour::OnFrame() {
    if (!isActive) return;

    const Vector3 input = MovementInput();
    if (SquaredLength(input) > kDeadZone) {
        Move(input);
    } else if (isMoving) {
        // Runs once per stop, as StopMoving clears isMoving and later idle frames skip this
        // branch.
        StopMoving();
    }
    // After the step, so that the body looks at its target from where it now stands.
    if (closestEnemyBehaviour) FaceEnemy();
}

// Late, because a wall pushes the body back only after it has moved.
void CharacterBehaviour::OnLateFrame() {
    if (!isActive) return;

    // The ring is a child of the enemy and would otherwise turn with it.
    if (targetRing) targetRing->GetTransform().SetRotation(kNoRotation);
    if (healthbarBehaviour) healthbarBehaviour->FollowUpdate();
    if (aimRingBehavior) aimRingBehavior->UpdatePosition();
}

void CharacterBehaviour::OnPhysicsStep() {
    // There is no isActive test here. The null tests cover the time before SetGraphics and SetGun
    // have supplied the two.
    if (graphics) graphics->CustomFixedUpdate();
    if (gunBehaviour) gunBehaviour->GunUpdate();
}

const MovementSettings& CharacterBehaviour::GetMovementSettings() const {
    return closestEnemyBehaviour ? movementAimingSettings : movementSettings;
}

void CharacterBehaviour::Move(Vector3 input) {
    if (!isMoving) {
        isMoving = true;
        speed = 0.0f;
        graphics->OnMovingStarted();
    }

    const MovementSettings& settings = GetMovementSettings();
    const float targetSpeed = std::min(Length(input), 1.0f) * settings.MoveSpeed;
    // Speed climbs by a fixed amount per second. With a MoveSpeed of 6, half a push aims at 3; an
    // Acceleration of 20 adds 0.4 in a frame of 0.02 seconds, so 3 is reached in the eighth frame.
    speed = MoveTowards(speed, targetSpeed, settings.Acceleration * Time::Delta());

    // Two keys at once are no faster than a stick pushed all the way.
    const Vector3 direction = GroundDirection(ClampLength(input, 1.0f));
    Transform& body = GetTransform();
    body.SetPosition(body.Position() + direction * Time::Delta() * speed);
    // The first argument is the share of full speed, from 0 to 1: a speed of 3 with a MoveSpeed of
    // 6 gives 0.5.
    graphics->OnMoving(InverseLerp(0.0f, settings.MoveSpeed, speed), direction, IsCloseEnemyFound());

    // While an enemy is aimed at, FaceEnemy alone turns the body; turning it here too would pull
    // it towards the walking direction in the same frame.
    if (IsCloseEnemyFound()) return;
    body.SetRotation(Lerp(body.Rotation(), LookRotation(direction), Time::Delta() * settings.RotationSpeed));
}

void CharacterBehaviour::StopMoving() {
    isMoving = false;
    speed = 0.0f;
    graphics->OnMovingStoped();
}

void CharacterBehaviour::FaceEnemy() {
    if (!playerTarget) return;

    const float share = Time::Delta() * GetMovementSettings().RotationSpeed;
    // The point covers a share of the remaining distance each frame, so the turn eases out. A
    // RotationSpeed of 10 and a frame of 0.02 seconds give 0.2: an enemy 5 units from the point
    // draws it 1 unit closer.
    playerTarget->SetPosition(Lerp(playerTarget->Position(), closestEnemyBehaviour->Position(), share));
    // Looking at a point at the body's own height keeps the body upright when the enemy stands
    // higher or lower.
    GetTransform().LookAt(SetY(playerTarget->Position(), GetTransform().Position().y));
}

BaseEnemyBehavior* CharacterBehaviour::GetClosestEnemy() {
    return characterBehaviour ? characterBehaviour->enemyDetector->ClosestEnemy() : nullptr;
}

void CharacterBehaviour::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (enemy) enemyDetector->TryAddClosestEnemy(*enemy);
}

void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehavior* enemy) {
    if (!isActive) return;

    // Only a first enemy resets the point, to straight ahead, so the turn starts from the present
    // facing. A switch between enemies leaves it where it is and the aim swings across. The test
    // needs the old value, so it must precede the assignment below.
    if (enemy && !closestEnemyBehaviour) {
        playerTarget->SetPosition(GetTransform().Position() + GetTransform().Forward() * kFirstTargetLead);
    }
    // Set before the ring is shown, because SetTargetActive reads the tier of this enemy to choose
    // the colour.
    closestEnemyBehaviour = enemy;
    if (enemy) {
        ShowTargetRing(*enemy);
    } else {
        HideTargetRing();
    }
}

void CharacterBehaviour::CreateTargetRing() {
    targetRing = targetRingPrefab.Instantiate(kOutOfSight, kNoRotation);
    targetRingRenderer = targetRing->GetComponent<Renderer>();
}

void CharacterBehaviour::ShowTargetRing(const BaseEnemyBehavior& enemy) {
    // An enemy that is destroyed takes the ring with it.
    if (!targetRing) CreateTargetRing();

    const float size = enemy.Stats().targetRingSize;
    Transform& ring = targetRing->GetTransform();
    ring.SetParent(&enemy.GetTransform());
    ring.SetLocalPosition(kZero);
    ring.SetRotation(kNoRotation);
    // The ring starts too wide and closes in on the enemy: a size of 2 begins at 2.8 and ends at 2
    // after 0.2 seconds.
    ring.SetLocalScale(size * kRingStartScale);
    targetRing->SetActive(true);

    // A ring that is still closing on the previous enemy must stop first, or two tweens would set
    // the scale of the same object.
    KillActive(ringTweenCase);
    ringTweenCase = DOScale(ring, size, kRingCloseTime).SetEasing(Ease::Type::BackIn);
    SetTargetActive();
}

void CharacterBehaviour::HideTargetRing() {
    if (!targetRing) return;

    targetRing->SetActive(false);
    // Detached, so that the hidden ring is not destroyed along with the enemy it last marked.
    targetRing->GetTransform().SetParent(nullptr);
}

void CharacterBehaviour::SetTargetActive() {
    const bool isElite = closestEnemyBehaviour && closestEnemyBehaviour->Tier() == EnemyTier::Elite;
    ColorTargetRing(isElite ? targetRingSpecialColor : targetRingActiveColor);
}

void CharacterBehaviour::SetTargetUnreachable() {
    ColorTargetRing(targetRingDisabledColor);
}

void CharacterBehaviour::ColorTargetRing(Color color) {
    // The renderer is missing until the first ring has been created, and a colour set before then
    // is dropped.
    if (targetRingRenderer) targetRingRenderer->Properties().SetColor(ShaderProperty::kColor, color);
}

void CharacterBehaviour::OnGunShooted() {
    graphics->OnShoot();
}

void CharacterBehaviour::OnTriggerEnter(Collider& other) {
    TryPickUp(other);
    if (AbstractChestBehavior* chest = ChestOf(other)) chest->ChestApproached();
}

// Tried again for as long as the two overlap, so an item that was not pickable on entry is taken
// once it becomes so.
void CharacterBehaviour::OnTriggerStay(Collider& other) {
    TryPickUp(other);
}

void CharacterBehaviour::OnTriggerExit(Collider& other) {
    if (AbstractChestBehavior* chest = ChestOf(other)) chest->ChestLeft();
}

void CharacterBehaviour::TryPickUp(const Collider& item) {
    if (!item.GetObject().HasTag(PhysicsHelper::TAG_ITEM)) return;

    auto* drop = item.GetComponent<BaseDropBehavior>();
    // Enter and stay can both report the same drop; the IsPicked test keeps it from being picked
    // twice.
    if (drop && drop->IsPickable(*this) && !drop->IsPicked()) drop->Pick(true);
}

}  // namespace Corvane::Brakkan
