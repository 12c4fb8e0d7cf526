/*
 * Turns the start or end of a bonus into a change of the player's stats, and sends out the bonuses
 * of gear and of a ship. A handler's param goes to Modify, which edits a stat's list of modifiers,
 * or through ValueOf to Replace, which overwrites the base.
 */
#include "gear/stats/player_stat_manager.h"

#include "core/events/event_dispatcher.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "gear/ships/ship_infor.h"

using namespace Gear_Data;

namespace {

// The param must hold a StatValueParam, or any_cast throws std::bad_any_cast. Its pointer is
// followed, so it must not be null.
template <class T>
void AddOrRemove(Stat<T>& stat, const std::any& param) {
    const auto& [modifier, isAdd] = std::any_cast<const StatValueParam&>(param);
    if (isAdd) {
        stat.AddModifier(*modifier);
    } else {
        stat.RemoveModifier(*modifier);
    }
}

}  // namespace

void PlayerStatManager::LoadGearData() {
    const auto slots = GameResources::Instance().GetGearInventory().Slots();
    for (const GearSlotData* slot : slots) slot->RemoveItemStat();
    // This needs a pass of its own: an end sets a replaced stat to 0, so one sent after another
    // slot's start would wipe that bonus.
    for (const GearSlotData* slot : slots) slot->AddItemStat();
}

void PlayerStatManager::LoadPassive(const ShipInfor& ship) {
    RemovePassive();
    const ShipSpecialInfo* special = ship.GetCSpecial();
    if (!special) return;
    // Taken by reference because DispatchStat passes on the address of bonus.Value, and a Stat
    // later finds a modifier by that address.
    for (const auto& bonus : special->SpecialValue) DispatchStat(bonus.statEvent, bonus.Value, true);
}

void PlayerStatManager::RemovePassive() {
    stats.damagePassive.Value = 0.0f;
    stats.hpPassive.Value = 0.0f;
}

void PlayerStatManager::AddMaxEnergy(const std::any& param) {
    Modify(stats.maxEnergy, param);
    // Sent after the change, so that a listener reading MaxEnergy gets the new value.
    Halvek::EventDispatcher::Instance().Dispatch<EventKey::OnMaxEnergyChange>();
}

void PlayerStatManager::Modify(IntStat& stat, const std::any& param) {
    AddOrRemove(stat, param);
}

void PlayerStatManager::Modify(FloatStat& stat, const std::any& param) {
    AddOrRemove(stat, param);
}

void PlayerStatManager::Replace(IntStat& stat, const std::any& param) {
    stat.SetBaseValue(TruncateToInt(ValueOf(param)), true);
}

void PlayerStatManager::Replace(FloatStat& stat, const std::any& param) {
    stat.SetBaseValue(ValueOf(param), true);
}

float PlayerStatManager::ValueOf(const std::any& param) {
    const auto& [modifier, isAdd] = std::any_cast<const StatValueParam&>(param);
    return isAdd ? modifier->Value : 0.0f;
}
