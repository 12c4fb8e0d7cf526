/*
 * Follows the experience track and the gear chests from the menu that opens after a run: buying an
 * entry, the stars that carry experience to the bar, and the claiming of chests. The tests share
 * OpenMenuAtLevel, which fixes the level and the coins, and then check the texts on the track, the
 * gear inventory and the stored chest index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/startup/initializer.h"
#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "menu/reveal/gear_click_claimer.h"
#include "menu/reveal/image_flip_effect.h"
#include "menu/track/experience_stars_manager.h"
#include "menu/track/experience_ui_controller.h"
#include "menu/ui_main_menu.h"
#include "player/weapons/weapons_controller.h"
#include "run/experience/experience_controller.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/widgets/sliced_filled_image.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr int kCoins = 1000;

// The menu as it is after a run that has reached that experience level.
void OpenMenuAtLevel(int level) {
    TutorialManager::MarkAsPlayed(TutorialManager::TUTORIAL_PLAY_BUTTON);
    Preferences::SetInt("isFirstTime", 1);
    StartMenu();
    ExperienceController::SetLevelDev(level);
    CurrencyController::Set(CurrencyType::Coins, kCoins);
    // The menu reads this flag while it loads, so it is set before the load; the level and the
    // coins come after StartMenu so that they apply to the state it has prepared.
    Initializer::isFromGame = true;
    Scene::Load("Menu");
    RunFrames(3);
}

ExperienceUIController& Track() {
    return *UIMainMenu::Instance->experienceUIController;
}

GearInventory& Gear() {
    return GameResources::Instance().GetGearInventory();
}

// With the gun at its top level the entry is still sold: it is paid, marked and announced, and the gun stays as it is.
TEST(Track, TheHintEndsOnAWeaponEntryThatSellsAtTheLastLevelToo) {
    OpenMenuAtLevel(3);
    WeaponData& weapon = *WeaponsController::GetCurrentWeapon();
    while (!weapon.IsMaxUpgrade()) weapon.Upgrade();
    const int level = weapon.UpgradeLevel();
    struct Counter : Referable {
        int count = 0;
    } announced;
    // The listener is added after the gun has been brought to its top level, so those upgrades are
    // not counted and the purchase alone must give the count of 1.
    WeaponsController::WeaponUpgraded.Add(&announced, [&announced] { ++announced.count; });

    Drive::Driver().Run(R"(expect text "Take this one"
                           wait 1
                           tap "75"
                           expect no text "Take this one"
                           expect text "Bought"
                           expect pref "Lavel : 3  WeaponsUpg" 1)");
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), kCoins - 75);
    EXPECT_EQ(weapon.UpgradeLevel(), level);
    EXPECT_EQ(announced.count, 1);
}

TEST(Track, ExperienceFliesInAsTenStarsAtMostAndThenFillsTheBar) {
    OpenMenuAtLevel(1);
    // From level 1 the 117 points fill the bar of 100 and carry 17 over into the next one of 120.
    // The texts still show the old state while the stars fly and change once they have landed.
    ExperienceController::SetCollectedExperiencePoints(117);
    ExperienceController::ApplyExperience();
    EXPECT_EQ(Track().starsManager->FlyingCount(), 10);
    EXPECT_EQ(Track().expProgressText->GetText(), "0/100");

    RunSeconds(3.5f);
    EXPECT_EQ(Track().starsManager->FlyingCount(), 0);
    EXPECT_EQ(Track().expProgressText->GetText(), "17/120");
    EXPECT_EQ(Track().expLevelText->GetText(), "2");
}

TEST(Track, PastTheLastEntryTheBarStandsFull) {
    OpenMenuAtLevel(25);  // the last entry of the table, which the end of the campaign reaches
    EXPECT_EQ(Track().expProgressText->GetText(), "MAX");
    EXPECT_EQ(Track().expProgressFillImage->FillAmount(), 1.0f);

    // More experience at the end of the table must neither empty the bar nor replace the word by a
    // count of points.
    ExperienceController::SetCollectedExperiencePoints(300);
    ExperienceController::ApplyExperience();
    RunSeconds(3.5f);
    EXPECT_EQ(Track().expProgressText->GetText(), "MAX");
    EXPECT_EQ(Track().expProgressFillImage->FillAmount(), 1.0f);
    EXPECT_EQ(Track().expLevelText->GetText(), "26");
}

TEST(GearChests, AChestIsClaimedOnceEvenIfThePlayerQuitsBeforeOpeningIt) {
    // An index beyond the sequence must not be used as it is: the first chest claimed afterwards
    // is the one at 0.
    Preferences::SetInt("ClaimChest", 99);
    OpenMenuAtLevel(1);
    const auto& sequence = GearClickClaimer::Instance->claimSequence;
    ImageFlipEffect& reveal = *Track().PS;

    reveal.ChestOpenPanel();
    reveal.ChestClaim();
    // The second claim for the same opened panel must add nothing, so the inventory holds the
    // pieces of one chest.
    reveal.ChestClaim();
    EXPECT_EQ(Gear().GearItems().size(), sequence[0].gearIDs.size());

    reveal.ChestOpenPanel();
    // The panel has been opened but its chest not claimed. Quitting claims it, and the index moves
    // on to 2, so the same chest is not given again at the next start.
    FrameLoop::AnnounceQuit();
    EXPECT_EQ(Gear().GearItems().size(), sequence[0].gearIDs.size() + sequence[1].gearIDs.size());
    EXPECT_EQ(Preferences::GetInt("ClaimChest"), 2);
}

TEST(GearChests, TheSequenceGivesEveryPieceAndTwinsToFuseAndThenRepeats) {
    OpenMenuAtLevel(1);
    GearClickClaimer& claimer = *GearClickClaimer::Instance;
    for (std::size_t i = 0; i < claimer.claimSequence.size(); ++i) claimer.ClaimNext();
    // The index wraps to 0 after the last chest. The default of -1 tells a stored 0 from a missing
    // entry.
    EXPECT_EQ(Preferences::GetInt("ClaimChest", -1), 0);

    std::set<int> pieces;
    std::set<int> fusable;
    for (const GearPtr& gear : Gear().GearItems()) {
        pieces.insert(gear->Id());
        // Sets count a piece once however many copies there are, so the first gives the number of
        // different pieces and the second the number of those that can be fused at their present
        // rank.
        if (Gear().GearHasCombo(gear->Id(), gear->CurrentRank())) fusable.insert(gear->Id());
    }
    EXPECT_EQ(pieces.size(), 16U);
    EXPECT_GE(fusable.size(), 4U);
}

TEST(GearChests, ShortListsGiveWhatTheyHave) {
    OpenMenuAtLevel(1);
    GearClickClaimer& claimer = *GearClickClaimer::Instance;
    Transform& tray = Track().PS->ChestContainer->GetTransform();

    // With no chests at all, drawing and claiming must both pass without an effect.
    claimer.claimSequence.clear();
    claimer.GenerateImg(&tray, 1.0f);
    claimer.ClaimNext();
    EXPECT_THAT(Gear().GearItems(), testing::IsEmpty());

    // The chest names three pieces but its second list has two entries, so two are drawn and two
    // given.
    claimer.claimSequence = {{{2001, 2002, 2003}, {0, 1}, std::vector<Sprite>(3)}};
    claimer.GenerateImg(&tray, 1.0f);
    claimer.ClaimNext();
    EXPECT_EQ(tray.ChildCount(), 2);
    EXPECT_EQ(Gear().GearItems().size(), 2U);

    claimer.ChestClaimlist = claimer.claimSequence;
    // The number 9 is more than the list of one chest can meet. The three pieces it names are
    // given, which takes the inventory from 2 to 5, and the tray is empty about two seconds later.
    claimer.ClaimChest(9, &tray);
    EXPECT_EQ(Gear().GearItems().size(), 5U);
    RunSeconds(2.1f);
    EXPECT_EQ(tray.ChildCount(), 0);
}

}  // namespace
