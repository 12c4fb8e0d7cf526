/*
 * Holds the list of skills, the selection and the countdown to the large pack, and moves them in
 * and out of two JSON forms. Snapshot and Restore serve both forms and match saved values to
 * skills by position, so Reload has to fill AllSkills before a load. The list holds plain pointers
 * to items that the collector owns.
 */
#include "gear/skills/skill_system_data.h"

#include "core/utilities/random_helper.h"
#include "gear/tables/table_lookup.h"

namespace {

constexpr float kCooldownWithoutSkill = 100.0f;
constexpr int kPiecesBeyondTable = 100;

const SkillSystemData::SaveData kFreshState{.x10 = SkillSystemData::kRollsPerLargePack};

struct ShortForm : SkillSystemData::SaveData {
    // The keys pair with the members by order, so the two lists have to be changed together.
    void Fields(Archive& archive) { archive.FieldList("i, cr, r, a, n", ssi, x10, r, a, isNew); }
};

template <class T>
T EntryOrDefault(const std::vector<T>& list, int index) {
    return IsInTable(list, index) ? list[index] : T{};
}

}  // namespace

int SkillsPackData::GetRewardCount(bool forceX10) const {
    if (rewardRate.empty()) return 0;
    if (forceX10) return rewardRate.back().RewardCount;

    const auto roll = static_cast<float>(Random::Range(0, 101));
    // The rates have to rise along the list: with 60, 90 and 100, a roll of 75 passes over the
    // first entry and takes the second. A roll above all the rates falls back to the first entry.
    for (const RewardRate& entry : rewardRate) {
        if (roll <= entry.Rate) return entry.RewardCount;
    }
    return rewardRate.front().RewardCount;
}

void SkillSystemData::Reload() {
    // The selection is dropped first because the skill it points to may not be in the new list.
    RemoveSkill();
    AllSkills.clear();
    if (!allSkills) return;
    for (const auto& item : allSkills->Items()) {
        if (auto* skill = dynamic_cast<ItemSkillData*>(item.get())) AllSkills.push_back(skill);
    }
}

ItemSkillData* SkillSystemData::GetSkillSelected() {
    if (skillSelected && !skillSelected->IsOwn()) RemoveSkill();
    return skillSelected;
}

float SkillSystemData::GetTimeCooldown() const {
    return skillSelected ? skillSelected->GetStat(SkillRankItemType::CoolDown) : kCooldownWithoutSkill;
}

void SkillSystemData::ApplyTo() {
    if (skillSelected) skillSelected->ApplyTo();
}

int SkillSystemData::GetPieceNeedToUpgrade(int rank) const {
    // The entry is chosen by its position, and its Rank field is not read.
    return IsInTable(pieceNeedToUpgrade, rank) ? pieceNeedToUpgrade[rank].Piece : kPiecesBeyondTable;
}

bool SkillSystemData::UpgradeableAnySkill() const {
    return std::ranges::any_of(AllSkills, [](const auto* skill) { return skill->IsNew || skill->CanUpgradable(); });
}

ItemSkillData* SkillSystemData::GetRandomSkill() const {
    const auto* drawn = Helper::RandomHelper::RandomInCollection(AllSkills);
    return drawn ? *drawn : nullptr;
}

void SkillSystemData::ClaimReward(const Item& item, int count) {
    // The countdown moves once per call, even when the item is not a known skill, so the size of
    // the pack has to be rolled before this. At 1 the pack is the large one, and this call sets
    // the countdown back to 10.
    UpdateGetX10In();
    if (ItemSkillData* skill = FindSkill(item.Id())) skill->Claim(count);
}

bool SkillSystemData::LoadFromJson(std::string_view json) {
    const auto saved = ParseSaved<SaveData>(json);
    // Text that cannot be read still resets ranks, pieces and selection, although the result is
    // then false unless the text was empty.
    Restore(saved.value_or(kFreshState));
    return saved || json.empty();
}

std::string SkillSystemData::Save2Json() const {
    return ToJson(ShortForm{Snapshot()});
}

void SkillSystemData::LoadFJson(std::string_view json) {
    Restore(ParseSaved<ShortForm>(json).value_or(ShortForm{kFreshState}));
}

ItemSkillData* SkillSystemData::FindSkill(int id) const {
    const auto skill = std::ranges::find(AllSkills, id, &Item::Id);
    return skill == AllSkills.end() ? nullptr : *skill;
}

SkillSystemData::SaveData SkillSystemData::Snapshot() const {
    SaveData saved{.ssi = GetSkillSelectedId(), .x10 = getx10In};
    for (const ItemSkillData* skill : AllSkills) {
        saved.r.push_back(skill->Rank());
        saved.a.push_back(skill->Amount());
        saved.isNew.push_back({skill->IsNew});
    }
    return saved;
}

void SkillSystemData::Restore(const SaveData& saved) {
    getx10In = saved.x10;
    for (int index = 0; index < std::ssize(AllSkills); ++index) {
        AllSkills[index]->InitData(EntryOrDefault(saved.r, index), EntryOrDefault(saved.a, index),
                                   EntryOrDefault(saved.isNew, index).isSet);
    }
    // An id that no skill has leaves nothing selected.
    skillSelected = FindSkill(saved.ssi);
}
