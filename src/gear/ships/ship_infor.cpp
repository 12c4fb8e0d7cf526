/*
 * Works out what a ship shows and what it is worth from currentLevel, which counts from 0 and is
 * one less than the level shown. Attack, health and price amounts go through LevelAt, so a level
 * past the table reads its last entry and an empty table reads a default one. SetCurrentLevel and
 * Enhance keep the level within the table. Neither touches the stage flags, which are only read
 * here.
 */
#include "gear/ships/ship_infor.h"

#include "economy/registry/saved_record.h"
#include "gear/stats/player_stat_manager.h"
#include "gear/tables/table_lookup.h"

namespace {

constexpr int kPackTrialLevel = 79;

int WithPassive(float value, float (PlayerStatManager::*passive)() const) {
    // Without a manager the passive counts as 0. A value of 101 with a share of 0.25 comes to
    // 126.25 and is cut to 126.
    const float share = PlayerStatManager::Initialized() ? (PlayerStatManager::Instance()->*passive)() : 0.0f;
    return TruncateToInt(value + value * share);
}

// The progress of a ship, in which a missing key has the usual value.
struct ShortForm {
    int level = 0;
    bool isOwned = false;
    bool isPicked = true;
    bool isSeen = true;

    // When writing, values that equal the defaults are left out, except the level: a ship at level
    // 4 that is owned, picked and seen writes just cl and ul. When reading, all four keys are
    // asked for.
    void Fields(Archive& archive) {
        archive.Field("cl", level);
        if (archive.IsReading() || isOwned) archive.Field("ul", isOwned);
        if (archive.IsReading() || !isPicked) archive.Field("ioc", isPicked);
        if (archive.IsReading() || !isSeen) archive.Field("isc", isSeen);
    }
};

}  // namespace

std::string ShipSpecialInfo::GetValue() const {
    const float value = SpecialValue.empty() ? 0.0f : SpecialValue.front().Value.Value;
    return fmt::format("{}", Suffix == "%" ? value * 100.0f : value);
}

std::string ShipSpecialInfo::GetDescription() const {
    return Prefix + GetValue() + Suffix + " " + Description;
}

Sprite ShipInfor::GetIcon() const {
    if (icons.empty()) return icon;
    // Stage() is 0 up to level 18 and becomes 1 at level 19, which is shown as 20. A pack trial
    // ignores it and takes the last icon.
    return shipPackTrial ? icons.back() : NearestEntry(icons, Stage());
}

Sprite ShipInfor::GetOldIcon() const {
    return icons.empty() ? icon : NearestEntry(icons, Stage() - 1);
}

void ShipInfor::SetUnlock(int level) {
    SetUnlock();
    SetCurrentLevel(level);
}

void ShipInfor::SetCurrentLevel(int level) {
    // The lower bound is applied last, so the level stays at 0 or above even if the last index is
    // negative.
    currentLevel = std::max(0, std::min(level, LastIndex(levels)));
}

bool ShipInfor::IsMax() const {
    return currentLevel == LastIndex(levels);
}

bool ShipInfor::Enhance() {
    if (currentLevel >= LastIndex(levels)) return false;
    ++currentLevel;
    return true;
}

float ShipInfor::GetCurrentAttack() const {
    return LevelAt(currentLevel).Attack.Value;
}

float ShipInfor::GetCurrentHP() const {
    return LevelAt(currentLevel).HP.Value;
}

int ShipInfor::GetDamage() const {
    return WithPassive(GetCurrentAttack(), &PlayerStatManager::DamagePassive);
}

int ShipInfor::GetHP() const {
    return WithPassive(GetCurrentHP(), &PlayerStatManager::HpPassive);
}

float ShipInfor::GetNextAttackInc(int level) const {
    // At the top level both lookups give the last entry, so the increase is 0.
    return LevelAt(level + 1).Attack.Value - LevelAt(level).Attack.Value;
}

float ShipInfor::GetNextHPInc(int level) const {
    return LevelAt(level + 1).HP.Value - LevelAt(level).HP.Value;
}

int ShipInfor::GetPrice(int level) const {
    return LevelAt(level).Price.Amount();
}

int ShipInfor::GetCurrency(int level) const {
    return LevelAt(level).Price.Id();
}

Sprite ShipInfor::GetPriceIcon(int level) const {
    return IsInTable(levels, level) ? levels[level].Price.Icon() : Sprite();
}

int ShipInfor::GetTrialDamage() const {
    return TruncateToInt(TrialLevel().Attack.Value);
}

int ShipInfor::GetTrialHp() const {
    return TruncateToInt(TrialLevel().HP.Value);
}

const ShipSpecialInfo* ShipInfor::GetCSpecial() const {
    const ShipSpecialInfo* reached = nullptr;
    for (const ShipSpecialInfo& special : shipSpecial) {
        // The search runs to the end of the list and keeps the last match, so the list has to be
        // in rising order of Level. With specials at 1, 20 and 40, currentLevel 24 is shown as 25
        // and gives the second.
        if (special.Level <= currentLevel + 1) reached = &special;
    }
    return reached;
}

std::string ShipInfor::GetCurrentSpecialText() const {
    const ShipSpecialInfo* special = GetCSpecial();
    return special ? special->GetDescription() : std::string();
}

ShipEvolutionary* ShipInfor::GetShipEvolution() {
    const auto stage = std::ranges::find(shipEvolutionaries, false, &ShipEvolutionary::EvolutionState);
    return stage == shipEvolutionaries.end() ? nullptr : &*stage;
}

bool ShipInfor::CheckEnvoluration() const {
    const auto stage = std::ranges::find(shipEvolutionaries, false, &ShipEvolutionary::EvolutionState);
    // The present level is shown as currentLevel + 1, so the next one is currentLevel + 2. For a
    // stage at 20 this holds only at currentLevel 18.
    return stage != shipEvolutionaries.end() && stage->Level == currentLevel + 2;
}

std::string ShipInfor::Save2Json() const {
    return ToJson(ShortForm{currentLevel, unlocked, isOpenChecked, isSeeChecked});
}

void ShipInfor::LoadFJson(std::string_view json) {
    // Text that cannot be read gives an unowned ship at level 0 that counts as picked and seen.
    const ShortForm form = ParseSaved<ShortForm>(json).value_or(ShortForm{});
    SetCurrentLevel(form.level);
    unlocked = form.isOwned;
    isOpenChecked = form.isPicked;
    isSeeChecked = form.isSeen;
}

const ShipInfor::ShipLevelInfor& ShipInfor::LevelAt(int level) const {
    // It is static because callers receive a reference to it.
    static const ShipLevelInfor kNoLevel;
    return levels.empty() ? kNoLevel : NearestEntry(levels, level);
}

const ShipInfor::ShipLevelInfor& ShipInfor::TrialLevel() const {
    return LevelAt(shipPackTrial ? kPackTrialLevel : 0);
}
