// What each ability does to the run, and how it ends.

#include "enemies/base_enemy_behavior.h"
#include "engine/render/renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/effects/player_followers.h"
#include "player/abilities/effects/storm_ability.h"
#include "player/abilities/in_game_ability.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"
#include "player/body/characterlook.h"
#include "player/character_behaviour.h"
#include "player/common/physics_helper.h"
#include "player/guns/mini_gun_behavior.h"
#include "run/levels/level_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr float kStreamSpacing = 15.0f;  // degrees
constexpr float kStormHeight = 20.0f;
constexpr float kStormInterval = 0.3f;    // seconds
constexpr float kStormSoundDelay = 1.7f;  // seconds: the first storm is about to land

AbilityData& DataOf(AbilityName type) {
    return AbilityManager::Instance->Get(type);
}

CharacterBehaviour& Player() {
    return *Ref(CharacterBehaviour::GetBehaviour());
}

// The object is a child of the manager's container, so RemoveSpawnedObjects must take it away by
// hand.
Object& SpawnOnPlayer(AbilityName type) {
    return DataOf(type).Ability_Prefab.Instantiate(Player().GetTransform().Position(), kNoRotation,
                                                   AbilityManager::Instance->AbilitiesContainer);
}

// Gives the minigun that many streams on either side of its own. Other guns have none.
void ConfigureBulletStreamAngles(int streamsPerSide) {
    auto* gun = dynamic_cast<MiniGunBehavior*>(Player().Weapon());
    if (!gun) return;
    gun->bulletStreamAngles.clear();
    // With 2 streams a side the angles are -30, -15, 15, 30 and, added last, 0. With none, just
    // the 0 is left, which is how the run's end undoes the ability.
    for (int stream = -streamsPerSide; stream <= streamsPerSide; ++stream) {
        if (stream != 0) gun->bulletStreamAngles.push_back(static_cast<float>(stream) * kStreamSpacing);
    }
    gun->bulletStreamAngles.push_back(0.0f);
}

Vector3 RandomPointAhead(Vector3 position, Vector3 forward) {
    // Facing along z, the right is x, so 5 ahead and -2 aside is the point (-2, 0, 5) from the
    // player. The forward must not point straight up or down, as the cross product would be zero.
    const Vector3 right = Normalized(glm::cross(kUp, forward));
    const float ahead = Random::Range(3.0f, 10.0f);
    const float aside = Random::Range(-7.0f, 7.0f);
    return position + forward * ahead + right * aside;
}

void DressPlayer(const MaterialPtr& headMaterial, const MaterialPtr& bodyMaterial) {
    const auto dress = [](const Object* part, const MaterialPtr& material) {
        if (part) part->GetComponent<Renderer>()->SetMaterial(material);
    };
    const Characterlook& look = *Characterlook::Instance;
    dress(look.HeadPrefab, headMaterial);
    dress(look.BodyBackPrefab, bodyMaterial);
    for (const Object* part : look.BodyPrefab) dress(part, bodyMaterial);
}

// It goes by the list that EnemiesUpdate refreshes, so both callers do that first.
void ShowIce(bool isShown) {
    for (const Object* object : Characterlook::Instance->ActiveEnemies) {
        const auto* enemy = object ? object->GetComponent<BaseEnemyBehavior>() : nullptr;
        if (enemy && enemy->FreezEffect) enemy->FreezEffect->SetActive(isShown);
    }
}

// Lets the enemies take up the flags as they are now. A room that cannot be walked yet will do so by itself.
void ReactivateEnemies() {
    if (LevelSystem::NavMeshController::IsNavMeshCalculated()) LevelSystem::LevelController::UnfreezEnemy();
}

}  // namespace

const Abilities* InGameAbility::TakeCard(AbilityName type) {
    // The offer closes before the level is looked up, so a card without a level still lets the run
    // go on. The pointer leads into the manager's list.
    ClosePanel();
    const Abilities* level = DataOf(type).LevelInForce();
    if (!level) Log::Warning("Invalid upgrade level for zone ability.");
    return level;
}

void InGameAbility::Shield_Activated() {
    // TakeCard stands first because it must close the offer even when a shield is up; that shield
    // keeps its count of hits.
    if (!TakeCard(AbilityName::Shield) || IsShield()) return;
    ShieldCount = 0;
    Shield_Spwan = SpawnOnPlayer(AbilityName::Shield);
}

bool InGameAbility::AbsorbHit() {
    if (!IsShield()) return false;
    // The first hit finds 0, changes the look and counts 1; the second finds 1 and breaks the
    // shield, yet is still absorbed.
    if (ShieldCount < 1) {
        const auto& shield = *Shield_Spwan->GetComponent<Shield_Controller>();
        shield.Materialname->GetComponent<Renderer>()->SetMaterial(shield.Newm);
        ++ShieldCount;
    } else {
        Destroy(std::exchange(Shield_Spwan, nullptr));
    }
    return true;
}

void InGameAbility::Zone_Activated() {
    ActivateZone(AbilityName::FireZone, FireZone_spwan);
}

void InGameAbility::Electric_Activated() {
    ActivateZone(AbilityName::Electriczone, Electriczone_Spawn);
}

void InGameAbility::Poison_Activated() {
    ActivateZone(AbilityName::Poisonzone, Poisonzone_Spawn);
}

void InGameAbility::ActivateZone(AbilityName type, Ref<Object>& zone) {
    const Abilities* level = TakeCard(type);
    // A zone that is already up stays as it is, with its own size and damage.
    if (!level || zone) return;
    zone = SpawnOnPlayer(type);
    zone->GetTransform().SetLocalScale(level->Range);
    zone->GetComponent<ZoneController>()->Damage = level->Damage;
}

void InGameAbility::Attack_Plus() {
    if (!TakeCard(AbilityName::Furyshots) || isAttack) return;
    isAttack = true;
    // The count of bought levels is the number of streams a side: level 3 gives seven in all.
    ConfigureBulletStreamAngles(DataOf(AbilityName::Furyshots).CurrentBuy);
}

void InGameAbility::Storm_Activated() {
    const Abilities* level = TakeCard(AbilityName::Storm);
    if (!level) return;
    StartRoutine(StartStormSequence(*level));
    CallAfter(kStormSoundDelay, [] { AudioController::PlaySound(AudioController::GetAudioClips().StormSurge); });
}

// The level is a copy, so the sequence holds to one set of values however long it waits between
// storms.
Routine InGameAbility::StartStormSequence(Abilities level) {
    // Both are read once, so the random points lie around where the player stood when the card was
    // taken.
    const Vector3 position = Player().GetTransform().Position();
    const Vector3 forward = Player().GetTransform().Forward();
    const std::vector<Object*> found = Scene::FindObjectsWithTag(PhysicsHelper::TAG_ENEMY);
    // An enemy may be gone by the time its storm is due; a Ref can then be tested, where a plain
    // pointer would dangle.
    const std::vector<Ref<Object>> targets(found.begin(), found.end());

    // Range is the number of storms here, and 2.5 counts as three. With two enemies, a Range of 3
    // gives storms over both, then one at a random point, 0.3 s apart.
    for (std::size_t i = 0; static_cast<float>(i) < level.Range; ++i) {
        const bool hasTarget = i < targets.size() && targets[i];
        const Vector3 point = hasTarget ? targets[i]->GetTransform().Position() : RandomPointAhead(position, forward);
        Object& storm = DataOf(AbilityName::Storm).Ability_Prefab.Instantiate(point + kUp * kStormHeight, kNoRotation);
        storm.GetComponent<StormAbility>()->Damage = level.Damage;
        storms.emplace_back(storm);
        co_await Seconds(kStormInterval);
    }
}

void InGameAbility::Health_Activated() {
    // Range is the health to give, cut to a whole number: 25.9 heals 25.
    if (const Abilities* level = TakeCard(AbilityName::Health)) Player().Heal(TruncateToInt(level->Range));
}

void InGameAbility::Invisible_Activated() {
    const Abilities* level = TakeCard(AbilityName::Invisible);
    if (!level) return;
    IsInvisible = true;
    DressPlayer(Player().Invisiblechar, Player().Invisiblechar);
    // The flag is set before this call, which makes the enemies take it up.
    ReactivateEnemies();

    // A second card starts the time anew; left running, the first timer would end the effect
    // early.
    invisibilityEnd.Stop();
    invisibilityEnd = CallAfter(level->Range, {this, &InGameAbility::visible_Activated});
}

void InGameAbility::visible_Activated() {
    // Both the timer and Abilities_Finish come here, and the exchange lets just the first of them
    // undo the effect.
    if (!std::exchange(IsInvisible, false)) return;
    DressPlayer(Characterlook::Instance->HeadMat, Characterlook::Instance->Body);
    ReactivateEnemies();
}

void InGameAbility::Freez_Activated() {
    const Abilities* level = TakeCard(AbilityName::Freeze);
    if (!level) return;
    Characterlook::Instance->EnemiesUpdate();
    IsFreez = true;
    ShowIce(true);
    ReactivateEnemies();

    freezeEnd.Stop();
    freezeEnd = CallAfter(level->Range, {this, &InGameAbility::Unfreez_activated});
}

void InGameAbility::Unfreez_activated() {
    // Without this test a run's end would play the sound even if nothing was frozen.
    if (!std::exchange(IsFreez, false)) return;
    AudioController::PlaySound(AudioController::GetAudioClips().Frosttrap);
    // The list belongs to the player's model, which a pickup may have replaced since.
    Characterlook::Instance->EnemiesUpdate();
    ShowIce(false);
    ReactivateEnemies();
}

void InGameAbility::Abilities_Finish() {
    // Routines and timers stop first, or a sequence still waiting could drop another storm after
    // the clearing. As the timers are then gone, the last two calls have to end invisibility and
    // freezing themselves.
    StopAllRoutines();
    CancelDelayedCalls();
    RemoveSpawnedObjects();
    if (std::exchange(isAttack, false)) ConfigureBulletStreamAngles(0);
    AbilitySlotMachineUI::Instance->Resetabilities();
    visible_Activated();
    Unfreez_activated();
}

void InGameAbility::RemoveSpawnedObjects() {
    for (Ref<Object>* effect : {&FireZone_spwan, &Electriczone_Spawn, &Poisonzone_Spawn, &Shield_Spwan}) {
        Destroy(std::exchange(*effect, nullptr));
    }
    for (Object* storm : std::exchange(storms, {})) Destroy(storm);
}

// The zones, the shield and the flags would outlive a scene that is left by any other way.
void InGameAbility::OnDestroy() {
    // The flags are static and are reset directly here, without visible_Activated and
    // Unfreez_activated, which would need the player's look and the enemies.
    RemoveSpawnedObjects();
    IsFreez = false;
    IsInvisible = false;
}
