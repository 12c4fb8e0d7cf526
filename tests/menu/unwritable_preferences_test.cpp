#include <gtest/gtest.h>

#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "economy/daily/daily_rewards_window.h"
#include "economy/hub/main.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "menu/track/experience_ui_controller.h"
#include "menu/track/progresson_level_ui.h"
#include "menu/ui_main_menu.h"
#include "player/abilities/ability_manager.h"
#include "run/experience/experience_controller.h"
#include "support/another_user.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "support/log_capture.h"
#include "ui/hints/tutorial_manager.h"

using namespace Corvane;
namespace fs = std::filesystem;

namespace {

constexpr int kCoins = 5000;

int Coins() {
    return CurrencyController::Get(CurrencyType::Coins);
}

ProgressonLevelUi& TrackEntry(ExperienceRewardType type) {
    const Object& track = UIMainMenu::Instance->experienceUIController->BGFillImage->GetObject();
    for (ProgressonLevelUi* entry : track.GetComponentsInChildren<ProgressonLevelUi>(true)) {
        if (entry->ExpLevel->rewardType == type) return *entry;
    }
    throw std::logic_error("the track has no such entry");
}

// Each buys or claims something whose effect or mark is kept in the preferences, and says whether it did.
struct Purchase {
    std::string_view name;
    std::function<bool()> make;
};

const Purchase kPurchases[] = {
    {"an ability level",
     [] {
         AbilityData& storm = AbilityManager::Instance->Get(AbilityName::Storm);
         storm.SetBoughtLevels(1);
         AbilityManager::Instance->OnUpgradeAbilityButtonClicked(static_cast<int>(AbilityName::Storm));
         return storm.CurrentBuy == 2;
     }},
    {"the track's abilities",
     [] {
         ProgressonLevelUi& entry = TrackEntry(ExperienceRewardType::AbllityUpg);
         entry.bayBtn->onClick();
         return entry.IsBought() && AbilityManager::AreUnlocked();
     }},
    {"a daily reward",
     [] {
         Nimbrel::Main::instance->ShowDailyRewardsWindow(true);
         RunFrames();
         Nimbrel::Main::instance->DailyRewardsWindow->ClaimButton->onClick();
         return Nimbrel::Main::instance->DailyRewardsWindow->IsDailyRewardClaimed(1);
     }},
};

class UnwritablePreferences : public testing::TestWithParam<bool> {};

// While the file cannot be opened, what is set there would be gone at the next start: the price for good, or the claim
// to be paid again. So nothing of the kind is sold or paid, and the player is told why.
TEST_P(UnwritablePreferences, NeitherSellNorPayWhatIsKeptThere) {
    const bool isRefused = GetParam();
    const fs::path file = DataFolder::Path() / "preferences.json";
    Files::Replace(file, "{}\n");
    if (isRefused) fs::permissions(file, fs::perms::none);
    const AnotherUser user(DataFolder::Path());
    const LogCapture log;
    StartMenu();
    ASSERT_EQ(Preferences::CanWrite(), !isRefused);
    ExperienceController::SetLevelDev(6);
    Scene::Load("Menu");
    RunFrames(3);
    // The first hint, which stands in the way of the rest, is answered as the player would.
    TutorialManager::i->HideTutorial(TutorialManager::TUTORIAL_PLAY_BUTTON, {});
    RunSeconds(1.0f);

    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.name);
        CurrencyController::Set(CurrencyType::Coins, kCoins);
        EXPECT_EQ(purchase.make(), !isRefused);
        EXPECT_EQ(Coins() == kCoins, isRefused);
    }
    Drive::Driver().Run(isRefused ? R"(expect text "This cannot be kept while your progress cannot be saved.")"
                                  : R"(expect no text "cannot be kept")");
}

INSTANTIATE_TEST_SUITE_P(Menu, UnwritablePreferences, testing::Bool());

}  // namespace
