/*
 * Presents the fused key: InitData sets its present rank against the one below, fills the stats
 * and plays the stages. Closing also closes the fusion panel that led here, if there is one.
 */
#include "gear/fusion/gear_upgrade_succes_panel.h"

#include "gear/fusion/gear_upgrade_panels.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;
using namespace Gear_Data;

void GearUpgradeSuccesPanel::InitData(GearUpgradeItemContainer& container, const GearPtr& key) {
    gearUpgradeItemContainer = container;
    const RaretyData& rarity = key->CurrentRaretyData();
    GearUI::ShowPiece(*icon, *frame, *key);
    // A key now at rank 3 shows rank 2 as its old rarity.
    GearUI::ShowRarityTag(*oldTag, *oldTagName, key->GetGearHardData()->GetRarety(key->CurrentRank() - 1));
    GearUI::ShowRarityTag(*newTag, *newTagName, rarity);
    for (Graphic* glow : glowEffect) glow->SetColor(rarity.GetColor().WithAlpha(glow->Alpha()));
    ShowStats(*key);

    AudioController::PlaySound(AudioController::GetAudioClips().Yelsklevelup);
    ResetStages();
    PlayStages();
}

// The last stat is the one just rolled. The others show their step from the old rank.
void GearUpgradeSuccesPanel::ShowStats(const GearSoftData& key) {
    constexpr float kUnknownAlpha = 0.3f;
    const std::vector<const RankStat*> stats = GearUI::SecondStatsOf(key);
    for (std::size_t i = 0; i < gearDetailItemStats.size(); ++i) {
        // With 3 stats, 5 rows and rank 3, rows 0 and 1 take rank 2, row 2 is new and takes rank
        // 3, and rows 3 and 4 have no stat and are dimmed to 0.3.
        const RankStat* stat = i < stats.size() ? stats[i] : nullptr;
        const bool isNew = i + 1 == stats.size();
        const int rank = isNew ? key.CurrentRank() : key.CurrentRank() - 1;
        gearDetailItemStats[i]->UpdateUI(stat, rank, false, isNew, stat ? 1.0f : kUnknownAlpha);
    }
}

void GearUpgradeSuccesPanel::Close() {
    GearUI::PlayBackSound();
    Hide();
    // The keyless list has no such panel, and then only this one hides.
    if (GearUpgradePanel1* fusion = gearUpgradeItemContainer->GetGearPanel()) fusion->OnClose();
}
