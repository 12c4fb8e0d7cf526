/*
 * Gives the gear screens shared access to the player's inventory and level, and the small display
 * helpers they have in common. Nothing is stored here: each call reads GameResources again or
 * works on the objects it is given.
 */
#include "gear/screens/gear_ui.h"

#include "economy/player_level/level_progress_data.h"
#include "gear/registry/game_resources.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;
using namespace Gear_Data;

namespace GearUI {

GearInventory& Owned() {
    return GameResources::Instance().GetGearInventory();
}

int PlayerLevel() {
    return GameResources::LevelProgress().GetCurrentLevel();
}

// The gates count levels as they are shown, from 1.
bool IsUnlocked(bool (UnlockFeature::*gate)(int) const) {
    // A player level of 4 is shown as 5, so the gate is asked about 5. The addition saturates,
    // which keeps the largest int from overflowing. Without progress data the feature counts as
    // locked.
    const LevelProgressPref* progress = GameResources::LevelProgress().Datas();
    return progress && (progress->UnlockFeatures().*gate)(SaturatingAdd(PlayerLevel(), 1));
}

void Discard(const GearPtr& gear) {
    // Slots let go of the piece before the inventory does, so none is left holding a piece that is
    // no longer owned.
    for (GearSlotData* slot : Owned().Slots()) {
        if (slot->ItemEquip() == gear) slot->UnEquipItem();
    }
    Owned().Remove(gear);
}

std::vector<const RankStat*> SecondStatsOf(const GearSoftData& gear) {
    const RankStatData& table = GameResources::Instance().GetGearData().GetRankStatData();
    std::vector<const RankStat*> stats;
    // Unknown ids stay in the list as null, which keeps each position equal to the order of gain.
    // Callers have to check for null, as the panel's totals do. The pointers belong to the table
    // and must not be deleted.
    for (const int id : gear.SecondStatIds()) stats.push_back(table.GetRankStats(id));
    return stats;
}

std::string Describe(const LevelStatData& stat, int levelIndex) {
    return stat.StatData().GetDescription(stat.ValueAt(levelIndex).Value);
}

void ShowPiece(Image& icon, Image& frame, const GearSoftData& gear) {
    icon.SetSprite(gear.GetGearHardData()->GetIcon(gear.CurrentRank()));
    frame.SetSprite(gear.CurrentRaretyData().Frame());
}

void ShowRarityTag(Image& tag, Text& name, const RaretyData& rarity) {
    tag.SetColor(rarity.GetColor());
    name.SetText(rarity.TagName());
}

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

void PlayBackSound() {
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
}

void Burst(Sparks& sparks) {
    constexpr int kSparkCount = 22;
    for (int spark = 0; spark < kSparkCount; ++spark) sparks.SpawnParticle(0.0f);
}

void Pulse(const Component& label, float stepTime, Vector3 restScale) {
    constexpr float kSwell = 1.2f;
    Transform& transform = label.GetTransform();
    // Ends a pulse that is still running, along with any other motion on this transform, so that
    // two don't drive one scale. The new one swells from restScale and not from the present scale,
    // so quick repeats don't add up: with a rest of 1 the peak stays 1.2.
    Motion::KillAllOf(&transform);
    Motion::Sequence()
        .Then(Motion::Scale(transform, restScale * kSwell, stepTime).SetEase(MotionEase::Linear))
        .Then(Motion::Scale(transform, restScale, stepTime).SetEase(MotionEase::Linear));
}

}  // namespace GearUI
