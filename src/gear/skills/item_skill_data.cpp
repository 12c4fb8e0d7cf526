/*
 * Tracks the rank and pieces of a skill and turns the table of a rank into single stats and
 * description text. Claim adds pieces and Upgrade spends them on the next rank, at a cost that the
 * shared skill table gives for the present rank. Stats are read through FindStat, and descriptions
 * end in Fill. The rank itself is not capped by the table; lookups beyond it take the last entry.
 */
#include "gear/skills/item_skill_data.h"

#include <fmt/args.h>

#include "core/logging/logs.h"
#include "economy/player_level/level_progress_data.h"
#include "gear/registry/game_resources.h"
#include "gear/skills/skill_system_data.h"
#include "gear/tables/table_lookup.h"

namespace {

SkillSystemData& SkillTable() {
    return GameResources::Instance().GetSkillSystemData();
}

float FindStat(const std::vector<SkillRankData>& ranks, int rank, SkillRankItemType stat) {
    if (!ranks.empty()) {
        for (const SkillRankItemData& entry : NearestEntry(ranks, rank).datas) {
            if (entry.Type == stat) return entry.Value.Value;
        }
    }
    Halvek::Logs::LogError("Null Skill Stat");
    return 0.0f;
}

template <class T>
std::string Fill(const std::string& format, const std::vector<T>& values) {
    // With no values the text is not parsed, so braces in it stay as they are. Otherwise a
    // placeholder without a matching value makes vformat throw.
    if (values.empty()) return format;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const T& value : values) arguments.push_back(value);
    return fmt::vformat(format, arguments);
}

}  // namespace

void ItemSkillData::InitData(int rank, int pieces, bool isNew) {
    currentRank = rank;
    amount = pieces;
    IsNew = isNew;
}

void ItemSkillData::Claim(int pieces) {
    // This has to come before the pieces are added, since IsOwn looks at amount.
    if (!IsOwn()) IsNew = true;
    amount = SaturatingAdd(amount, pieces);
}

bool ItemSkillData::IsMaxRank() const {
    return currentRank >= LastIndex(skillRankData);
}

int ItemSkillData::PieceNeedToUpgrade() const {
    return SkillTable().GetPieceNeedToUpgrade(currentRank);
}

float ItemSkillData::GetRatio() const {
    return std::min(1.0f, static_cast<float>(amount) / static_cast<float>(PieceNeedToUpgrade()));
}

std::string ItemSkillData::GetAmountDescription() const {
    return IsMaxRank() ? "Max" : fmt::format("{0}/{1}", amount, PieceNeedToUpgrade());
}

void ItemSkillData::Upgrade() {
    // The pieces are taken first because the cost depends on the rank before the step. With 60
    // pieces and a cost of 50, 10 are left. Whether the player can afford the step is not checked
    // here.
    UpdateAmount();
    currentRank = SaturatingAdd(currentRank, 1);
}

void ItemSkillData::UpdateAmount() {
    amount = std::max(0, SaturatingSubtract(amount, PieceNeedToUpgrade()));
}

bool ItemSkillData::IsEquip() const {
    return Id() == SkillTable().GetSkillSelectedId();
}

bool ItemSkillData::CanApplyTo() const {
    return GameResources::Instance().LevelProgress().GetCurrentLevel() >= levelUnlock;
}

void ItemSkillData::ApplyTo() {
    // The skill table's own ApplyTo calls this on the selected skill, which then selects itself
    // again and preloads.
    SkillTable().AddSkill(this);
    Preload();
}

float ItemSkillData::GetStat(SkillRankItemType stat, int index) const {
    return FindStat(skillRankData, index, stat);
}

float ItemSkillData::GetPrivateStat(SkillRankItemType stat) const {
    return FindStat(privateSkillRankData, currentRank, stat);
}

std::string ItemSkillData::GetDescription(int rank) const {
    std::vector<float> values;
    if (!skillRankData.empty()) {
        for (const SkillRankItemData& entry : NearestEntry(skillRankData, rank).datas) {
            values.push_back(entry.Value.Value);
        }
    }
    return Describe(values);
}

std::string ItemSkillData::GetDescription(bool hasNext) const {
    return hasNext && !IsMaxRank() ? GetNextDescription() : GetCurrentDescription();
}

std::string ItemSkillData::GetDescriptionByIndex(int index) const {
    return Describe(DescriptionArguments(index));
}

std::string ItemSkillData::GetNextDescription() const {
    const std::vector<float> present = DescriptionArguments(currentRank);
    // Both lists come from the same override and must have the same length, as next is indexed
    // without a check. A value of 10 that becomes 12 reads as 10(12), with the brackets in green.
    const std::vector<float> next = DescriptionArguments(SaturatingAdd(currentRank, 1));
    std::vector<std::string> pairs;
    for (std::size_t index = 0; index < present.size(); ++index) {
        pairs.push_back(fmt::format("{0}<color=green>({1})</color>", present[index], next[index]));
    }
    return Fill(Description(), pairs);
}

std::string ItemSkillData::Describe(const std::vector<float>& arguments) const {
    return Fill(Description(), arguments);
}
