/*
 * Fills the rows that compare a stat's present value with its next one. A layout gets the stats of
 * a piece, fits its list of cells to their number and updates one row for each. Primary rows read
 * their table by level and pulse on OnEnhanceGear, while secondary rows read theirs by rank.
 */
#include "gear/screens/stat_rows.h"

#include "core/events/event_dispatcher.h"
#include "gear/tables/table_lookup.h"

using namespace Gear_Data;

void GearDetailItemStat::UpdateUI(const RankStat* rankStat, int rank, bool isMaxRank, bool isNew, float alpha) {
    constexpr Color kNewColor = Color::Hex(0x5BD35B);
    SetData(rankStat);
    SetNewItemStatus(data && isNew);
    SetArrowStatus(data && !isNew && !isMaxRank);
    currentValueText->SetColor((data && isNew ? kNewColor : kWhite).WithAlpha(alpha));
    // A null stat still gets a row. The arrow and the mark are already off, since both conditions
    // above test data.
    if (!data) {
        currentValueText->SetText("???");
        nextValueText->SetText("");
        return;
    }
    const StatHardData& stat = data->StatData();
    currentValueText->SetText(stat.GetDescription(NearestEntry(data->Values(), rank).Value));
    nextValueText->SetText(isNew ? "" : stat.GetValueString(NearestEntry(data->Values(), rank + 1).Value));
}

void GearDetailItemStatsPrimary::OnCreate() {
    Halvek::EventDispatcher::Instance().AddListener<EventKey::OnEnhanceGear>(
        {this, &GearDetailItemStatsPrimary::PulseTexts});
}

void GearDetailItemStatsPrimary::UpdateUI(const LevelStatData& stat, int level, bool isSuccess) {
    // The level counts from 1 and the table from 0, so the level itself is the index of the next
    // entry. At level 3 the current value is entry 2 and the next is entry 3; at the last level
    // there is no such entry and the arrow goes. A level of 0 is read as 1 for the current value.
    const bool hasNext = !isSuccess && IsInTable(stat.Values(), level);
    currentValueText->SetText(GearUI::Describe(stat, std::max(level, 1) - 1));
    arrow->SetActive(hasNext);
    nextValueText->SetText(hasNext ? fmt::format(" {})", stat.StatData().GetValueString(stat.ValueAt(level).Value))
                                   : "");
}

std::string GearDetailItemStatsPrimary::GetIncreaseValue(const StatModifier& increase) {
    // Percentages are stored as fractions: 0.25 becomes "25%)".
    if (increase.Type == StatModType::PercentAdd) return fmt::format("{0:g}%)", increase.Value * 100.0f);
    return fmt::format("{0})", increase.Value);
}

void GearDetailItemStatsPrimary::PulseTexts() {
    GearUI::Pulse(*currentValueText, timeScaleText);
    GearUI::Pulse(*nextValueText, timeScaleText);
}

void GearDetailLayoutStatsPrimary::UpdateUI(const GearSoftData& gear, bool isSuccess) {
    const std::vector<LevelStatData>& stats = gear.GetGearHardData()->PrimaryStatDatas();
    GearUI::FitCells(items, stats.size(), itemPrefab, GetTransform());
    for (std::size_t i = 0; i < stats.size(); ++i) items[i]->UpdateUI(stats[i], gear.CurrentLevel(), isSuccess);
}

void GearDetailItemStatsSecondary::StyleAsNew() {
    constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    SetNewItemStatus(true);
    SetArrowStatus(false);
    currentValueText->SetColor(kYellow);
}

void GearDetailLayoutStatsSecondary::UpdateUI(const GearSoftData& gear, int level) {
    constexpr float kNewStatDelay = 1.9f;  // seconds
    const std::vector<const RankStat*> stats = GearUI::SecondStatsOf(gear);
    GearUI::FitCells(items, stats.size(), itemPrefab, GetTransform());
    for (std::size_t i = 0; i < stats.size(); ++i) items[i]->UpdateUI(stats[i], level, gear.IsMaxRank(), false);

    // A call still waiting from an earlier update could pick out a row that is no longer the last,
    // so it is dropped even when there are no stats now.
    CancelDelayedCalls();
    if (!stats.empty()) CallAfter(kNewStatDelay, {items[stats.size() - 1], &GearDetailItemStatsSecondary::StyleAsNew});
}
