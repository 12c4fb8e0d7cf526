/*
 * Says what each kind of pickup gives. The spawner sets the data right after the pickup is made,
 * and ApplyReward uses it when the pickup is credited. Heals, weapons and characters act on the
 * current player and do nothing when there is none.
 */
#include "run/drops/drop_behaviors.h"

#include "economy/currencies/currency_controller.h"
#include "engine/scene/log.h"
#include "platform/audio/audio_controller.h"
#include "player/character_behaviour.h"
#include "player/characters/character_data.h"
#include "player/weapons/weapon_data.h"
#include "run/levels/level_controller.h"

namespace Corvane::Brakkan {

using LevelSystem::LevelController;

void CurrencyDropBehavior::SetCurrencyData(CurrencyType type, int value) {
    currencyType = type;
    amount = value;
}

void CurrencyDropBehavior::ApplyReward(bool autoReward) {
    if (currencyType != CurrencyType::Coins) {
        CurrencyController::Add(currencyType, amount);
    } else if (IsRewarded) {
        LevelController::OnRewardedCoinPicked(amount);
    } else {
        LevelController::OnCoinPicked(amount);
    }

    const AudioClip sound = CurrencyController::GetCurrency(currencyType).Data().DropPickupSound();
    // A sweep through AutoCollect can credit many pickups at once and stays silent; one that
    // reaches the player passes false and is heard.
    if (sound && !autoReward) AudioController::PlaySound(sound);
}

bool HealDropBehaviour::IsPickable(const CharacterBehaviour& character) const {
    // This only holds back a pickup by touch; AutoCollect credits a heal without asking.
    return !character.FullHealth();
}

void HealDropBehaviour::ApplyReward(bool /*autoReward*/) {
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) player->Heal(amount);
}

void WeaponDropBehavior::SetWeaponData(WeaponData* data, int level) {
    // The null is logged but still stored. ApplyReward checks for it, so such a pickup disappears
    // without changing the gun.
    if (!data) Log::Error("Weapon data is null!");
    weapon = data;
    weaponLevel = level;
}

void WeaponDropBehavior::ApplyReward(bool /*autoReward*/) {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (player && weapon) player->SetGun(weapon, weapon->GetUpgrade(weaponLevel), true, true, false);
}

void CharacterDropBehavior::SetCharacterData(CharacterData* data, int level) {
    if (!data) Log::Error("Character data is null!");
    character = data;
    characterLevel = level;
}

void CharacterDropBehavior::ApplyReward(bool /*autoReward*/) {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player || !character) return;
    // The look comes from the stage and the stats from the upgrade, both looked up with the
    // dropped level.
    player->SetGraphics(character->GetStage(characterLevel).prefab, false, false);
    player->SetStats(character->GetUpgrade(characterLevel).stats);
}

}  // namespace Corvane::Brakkan
