/*
 * Turns gained experience into levels, pays each level's rewards, and converts the progress to and
 * from two JSON forms. Every gain passes through AddExp(int), which adds it, lets UpgradeLevel
 * take and pay the levels, and then dispatches OnExpChange. Both loaders end in Restore, which
 * sets the fields directly, so loading dispatches nothing.
 */
#include "economy/player_level/level_progress_pref.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "economy/items/inventory.h"
#include "economy/registry/economy_resources.h"

using Halvek::EventDispatcher;

namespace {

constexpr float kExpAtFullRate = 1500.0f;
// Only a figure to return at the last level: Upgradeable tests MaxLevel first, so owning this much
// still buys nothing.
constexpr int kExpBeyondLastLevel = 99'999'999;

struct ShortForm {
    int cl = 0;
    int oe = 0;
    int f = 0;  // the index of the last claimed progress reward
    FIELDS(cl, oe, f)
};

}  // namespace

void LevelProgressPref::ExpProgressInfor::ClaimReward() {
    EconomyResources::RefreshChipMaterialPerHour();
    // Rewrites the chip amounts before they are added, so a claim pays by the income of its own
    // moment.
    RefreshReward();
    EconomyResources::GetInventory().Add(rewards);
}

void LevelProgressPref::ExpProgressInfor::RefreshReward() {
    // In single precision and in this order, which makes a few high levels pay one chip short.
    const float chips = EconomyResources::ChipPerSecond() * static_cast<float>(chipAfkPoint) *
                        static_cast<float>(Constant::HourToSecond);
    for (ItemStack& reward : rewards) {
        // Other items keep the amounts given in the table.
        if (reward.Id() == ConstantItemID::ChipId) reward.SetAmount(TruncateToInt(chips));
    }
}

LevelProgressPref& LevelProgressPref::SetName(std::string name) {
    pName = std::move(name);
    return *this;
}

bool LevelProgressPref::MaxLevel() const {
    // Levels are positions in the table, so five entries end at level 4. The signed size matters:
    // an empty table gives -1, and level 0 already counts as the last.
    return currentLv >= std::ssize(expProgress) - 1;
}

void LevelProgressPref::AddExp(int amount) {
    // The flag describes the latest gain only, so it is cleared before UpgradeLevel may set it.
    newLevelUnlock = false;
    ownedExp = SaturatingAdd(ownedExp, amount);
    UpgradeLevel();
    // Comes after the levelling, so listeners read the final level and remainder, and comes even
    // when no level was taken.
    EventDispatcher::Instance().Dispatch<EventKey::OnExpChange>();
}

void LevelProgressPref::AddExp(float rate) {
    // Fractions are dropped: a rate of 0.5 adds 750, and 0.001 adds 1.
    AddExp(TruncateToInt(rate * kExpAtFullRate));
}

int LevelProgressPref::GetExpNextLevel() const {
    return MaxLevel() ? kExpBeyondLastLevel : GetMaxExpInLevel();
}

bool LevelProgressPref::Upgradeable() const {
    return !MaxLevel() && ownedExp >= GetExpNextLevel();
}

bool LevelProgressPref::UpgradeLevel() {
    if (!Upgradeable()) return false;
    while (Upgradeable()) {
        // The cost depends on currentLv, so it is subtracted before the level rises. With 250
        // owned and costs of 100, 120 and 150 for levels 1 to 3, level 0 becomes level 2 with 30
        // left.
        ownedExp -= GetExpNextLevel();
        ++currentLv;
        GetLevelReward(currentLv);
        newLevelUnlock = true;
    }
    // Rises once per call, however many levels the loop took.
    ++pointLevelup;
    EventDispatcher::Instance().Dispatch(EventKey::OnLevelSystemUp);
    return true;
}

bool LevelProgressPref::GetLevelReward(int level) {
    const std::optional<std::size_t> index = FindLevel(level);
    if (index) expProgress[*index].ClaimReward();
    return index.has_value();
}

const std::vector<ItemStack>* LevelProgressPref::LevelReward(int level) const {
    const std::optional<std::size_t> index = FindLevel(level);
    return index ? &expProgress[*index].Rewards() : nullptr;
}

int LevelProgressPref::GetMaxExpInLevel() const {
    // A level's cost stands in its own entry, so level 0 reads entry 1. At the last level that
    // level's own entry is read again.
    return GetMaxExpInLevel(MaxLevel() ? static_cast<int>(expProgress.size()) - 1 : currentLv + 1);
}

int LevelProgressPref::GetMaxExpInLevel(int level) const {
    return level >= 0 && level < std::ssize(expProgress) ? expProgress[level].Exp() : -1;
}

float LevelProgressPref::GetRatio() const {
    // Experience still accumulates at the last level, so the ratio can exceed 1 there.
    return static_cast<float>(ownedExp) / static_cast<float>(GetMaxExpInLevel());
}

int LevelProgressPref::GetMinLevelClaimable() const {
    const auto first = std::ranges::find(rewards, false, &LevelProcessReward::Claimed);
    return first == rewards.end() ? -1 : static_cast<int>(first - rewards.begin());
}

LevelProgressPref::TrackPoint LevelProgressPref::GetCurrentLevelClaimable() const {
    return PointAt(CurrentTrackIndex());
}

LevelProgressPref::TrackPoint LevelProgressPref::GetPreLevelClaimable() const {
    return PointAt(CurrentTrackIndex() - 1);
}

LevelProgressPref::TrackPoint LevelProgressPref::GetNextLevelClaimable() const {
    return PointAt(CurrentTrackIndex() + 1);
}

std::string LevelProgressPref::SaveToJson() const {
    SaveData saved{.cl = currentLv, .oe = ownedExp};
    // Claims are stored by position, so reordering the track would move them to other rewards.
    for (const LevelProcessReward& reward : rewards) saved.cls.push_back({reward.Claimed()});
    return ToJson(saved);
}

bool LevelProgressPref::LoadFromJson(std::string_view json) {
    const auto saved = ParseSaved<SaveData>(json);
    Restore(saved.value_or(SaveData{}));
    return saved || json.empty();
}

std::string LevelProgressPref::Save2Json() const {
    ShortForm form{.cl = currentLv, .oe = ownedExp};
    for (int index = 0; index < std::ssize(rewards); ++index) {
        if (rewards[index].Claimed()) form.f = index;
    }
    return ToJson(form);
}

void LevelProgressPref::LoadFJson(std::string_view json) {
    SaveData saved;
    if (const auto form = ParseSaved<ShortForm>(json)) {
        saved = {.cl = form->cl, .oe = form->oe};
        // Everything up to the stored index counts as claimed: an f of 2 marks rewards 0, 1 and 2.
        for (int index = 0; index < std::ssize(rewards); ++index) saved.cls.push_back({index <= form->f});
    }
    Restore(saved);
}

std::optional<std::size_t> LevelProgressPref::FindLevel(int level) const {
    if (level < 0 || level >= std::ssize(expProgress)) return std::nullopt;
    // Matches the text label, so level 12 needs an entry labelled exactly "12". Costs, by
    // contrast, are looked up by position.
    const auto entry = std::ranges::find(expProgress, std::to_string(level), &ExpProgressInfor::Level);
    if (entry == expProgress.end()) return std::nullopt;
    return entry - expProgress.begin();
}

// The first unclaimed progress reward, or the last one when all are claimed.
int LevelProgressPref::CurrentTrackIndex() const {
    const int first = GetMinLevelClaimable();
    return first >= 0 ? first : static_cast<int>(rewards.size()) - 1;
}

LevelProgressPref::TrackPoint LevelProgressPref::PointAt(int index) const {
    // Must come first, as front() and back() need an element. With three rewards, index -1 gives
    // wave -1 in the first one's zone, and index 3 gives wave -1 in the last one's.
    if (rewards.empty()) return {};
    if (index < 0) return {-1, rewards.front().Zone()};
    if (index >= std::ssize(rewards)) return {-1, rewards.back().Zone()};
    return {rewards[index].Wave(), rewards[index].Zone()};
}

// Neither falls, so values below a new record's come from an edited one.
void LevelProgressPref::Restore(const SaveData& saved) {
    currentLv = std::max(saved.cl, 0);
    ownedExp = std::max(saved.oe, 0);
    // Not part of the record, so it is derived: level 4 gives 5.
    pointLevelup = SaturatingAdd(currentLv, 1);
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // Rewards beyond the saved list become unclaimed, and surplus saved flags are ignored.
        rewards[index].SetClaim(index < saved.cls.size() && saved.cls[index].isSet);
    }
}
