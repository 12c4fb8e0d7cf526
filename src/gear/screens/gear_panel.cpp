/*
 * Runs the gear panel: it fills the grid for the chosen tab and shows the slots' total attack and
 * health. gearMenuBar reports a tab to UpdateGearContainer, which stores it in currentType before
 * it reads the inventory again and redraws the grid. UpdateUI goes the other way, from the current
 * slot to its tab, and then redraws the slots and totals. Popups reach the panel through
 * OnGearDetailClose and the OnRefreshItem event.
 */
#include "gear/screens/gear_panel.h"

#include "core/events/event_dispatcher.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/game_time.h"
#include "gear/screens/popups/gear_detail_item_popup.h"
#include "gear/ship_screens/ship_panel.h"
#include "gear/tables/table_lookup.h"
#include "ui/frames/hud.h"

using namespace Gear_Data;

namespace {

// Indexed by GearMenuType, so the order has to follow that enum: Boot has the value 2 and reads
// "boot".
constexpr std::array<std::string_view, 4> kTabWords{"weapon", "Chest", "boot", "Head"};

// One of the slots' two core stats over all slots, with what the pieces in them add to it.
int TotalOf(std::size_t coreStat) {
    // The sum stays a float and is rounded once at the end. Two values of 1.4 make 2.8 and show as
    // 3, where rounding each one first would give 2.
    float total = 0.0f;
    for (const GearSlotData* slot : GearUI::Owned().Slots()) {
        const LevelStatData& core = slot->Stats().at(coreStat);
        total += core.ValueAt(slot->CurrentLevel()).Value;
        if (!slot->IsEquiped()) continue;
        for (const RankStat* bonus : GearUI::SecondStatsOf(*slot->ItemEquip())) {
            // A piece's bonus counts only towards the core stat with the same id. Null entries are
            // ids that the rank table lacks.
            if (!bonus || bonus->StatData().Id() != core.StatData().Id()) continue;
            total += NearestEntry(bonus->Values(), slot->ItemEquip()->CurrentRank()).Value;
        }
    }
    return RoundToInt(total);
}

}  // namespace

void GearPanel::OnCreate() {
    openShipButton->AddEvent({this, &GearPanel::OpenShipClick});
    gearMenuBar->Assign({this, &GearPanel::UpdateGearContainer});
    // Taking the totals now lets the first refresh count from the real numbers instead of up from
    // 0.
    oldAttackValue = TotalOf(0);
    oldHpValue = TotalOf(1);
}

// It stays on its stack while the player is elsewhere in the menu, where chests add gear.
void GearPanel::OnEnable() {
    GearDetailItemPopup::OnRefreshItem.Add(this, &GearPanel::UpdateUI);
    UpdateUI();
}

void GearPanel::OnDisable() {
    GearDetailItemPopup::OnRefreshItem.Remove(this, &GearPanel::UpdateUI);
}

void GearPanel::OnShow(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnShow(std::move(onCompleted), instant);
    UpdateUI();
    // UpdateUI has just selected the current slot's tab, so this click lands on the tab that is
    // already chosen.
    gearMenuBar->OnTabClick(currentType);
}

void GearPanel::OnHide(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnHide(std::move(onCompleted), instant);
    GetComponent<CanvasGroup>()->SetAlpha(1.0f);
    Halvek::EventDispatcher::Instance().Dispatch(EventKey::OnAllNewGearChecked);
}

void GearPanel::OnPause(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnPause(std::move(onCompleted), instant);
    SetActive(false);
}

void GearPanel::OnResume(Callback<> onCompleted, bool instant) {
    SetActive(true);
    FerrowFrame::OnResume(std::move(onCompleted), instant);
}

void GearPanel::UpdateUI() {
    // Select also reports a tab that was chosen already, so the lists and the grid are rebuilt
    // even when the tab stays the same.
    gearMenuBar->Select(TabOf(currentGearSlot->GetGearType()));
    RefreshEquipment();
}

void GearPanel::OnGearDetailClose(bool reload) {
    if (!reload) return;
    // This uses currentType and not the current slot, because a detail popup may have moved the
    // current slot to another type.
    UpdateGearContainer(currentType);
    RefreshEquipment();
}

void GearPanel::UpdateGearContainer(GearMenuType type) {
    // currentType has to change first, since CGears() below reads it. The grid scrolls up only on
    // a change of tab, so a reload leaves the player's place alone.
    const bool isOtherTab = std::exchange(currentType, type) != type;
    RefreshLists();
    gearContainer->UpdateUI(CGears());
    if (isOtherTab) gearContainer->ScrollToTop();
    backgroundNoItem->SetActive(CGears().empty());
    noItemText->SetText(fmt::format("You have no {}.", kTabWords.at(static_cast<std::size_t>(type))));
    for (const GearPtr& gear : CGears()) gear->CheckNew();

    if (type != GearMenuType::Weapon) return;
    Log::Info("[GearSystem] Retrieved {0} weaponries from inventory.", CGears().size());
    Log::Info("[GearSystem] Current gears updated.");
    Log::Info("[GearSystem] Empty gear item updated for 'weapon'. IsEmpty: {0}", CGears().empty());
}

void GearPanel::RefreshLists() {
    GearInventory& owned = GearUI::Owned();
    // Sorting comes before the four getters so that the lists are taken from the sorted inventory.
    // They are stored in the order of GearMenuType.
    owned.SortByRarety();
    gearByTab = {owned.GetWeaponries(), owned.GetShields(), owned.GetCores(), owned.GetEngines()};
}

void GearPanel::RefreshEquipment() {
    gearEquipment->UpdateUI(*this);
    const int attack = TotalOf(0);
    const int health = TotalOf(1);
    // Stops counters that are still running, or two would write to one label. It stops every other
    // routine of this panel as well.
    StopAllRoutines();
    // If attack goes from 100 to 120, the label counts from 100 and oldAttackValue becomes 120. A
    // refresh that interrupts the count starts from 120, not from the number on the label.
    StartRoutine(IETextCounter(attackValue, std::exchange(oldAttackValue, attack), attack));
    StartRoutine(IETextCounter(hpValue, std::exchange(oldHpValue, health), health));
}

void GearPanel::OpenShipClick() {
    GearUI::PlayButtonSound();
    Hud()->Show<ShipPanel>();
}

GameSystem::Common::UI::Frame& GearPanel::SetAnimShow(bool leftToRight) {
    showAnimation = leftToRight ? showLeftToRight : showRightToLeft;
    return *this;
}

GameSystem::Common::UI::Frame& GearPanel::SetAnimHide(bool leftToRight) {
    hideAnimation = leftToRight ? hideLeftToRight : hideRightToLeft;
    return *this;
}

GearMenuBarItem* GearPanel::GetMenuBarTabTutorial() const {
    // Reads the lists that RefreshLists last stored, so before the first refresh they are all
    // empty and the result is null.
    for (GearMenuBarItem* tab : gearMenuBar->menubarItems) {
        if (!ListOf(tab->gearMenuType).empty()) return tab;
    }
    return nullptr;
}

Routine GearPanel::IETextCounter(Ref<Text> text, int current, int target, Callback<> onComplete) {
    constexpr float kDuration = 0.5f;  // seconds
    for (float time = 0.0f; time < kDuration; time += Time::Delta()) {
        // From 100 to 200, the label reads 150 after 0.25 seconds.
        const float value = Lerp(static_cast<float>(current), static_cast<float>(target), time / kDuration);
        text->SetText(std::to_string(RoundToInt(value)));
        co_await NextFrame();
    }
    // The loop ends without a step at the full duration, so the exact target is written here. A
    // routine stopped midway reaches neither this line nor onComplete.
    text->SetText(std::to_string(target));
    onComplete();
}
