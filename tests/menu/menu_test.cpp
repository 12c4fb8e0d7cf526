/*
 * Drives the menu scene as a player would and checks what it leaves in the scene, the save and the
 * preferences: the city and its payments, the weapon and character pages, the hub windows, the
 * sliding panels and the tab bar. Most tests load the menu through OpenMenu, act through a page, a
 * flag, a finger or a driver script, and then let simulated time run before they look. Whatever
 * the menu reads while it loads, such as a preference, the screen size or the banner band, has to
 * be set before that load.
 */
#include <gtest/gtest.h>

#include "content/menu/menu_parts.h"
#include "core/save/save_controller.h"
#include "core/startup/initializer.h"
#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "economy/daily/daily_rewards_window.h"
#include "economy/hub/main.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "menu/city/building.h"
#include "menu/city/building_behaviour.h"
#include "menu/city/city.h"
#include "menu/panels/button_animation_controller.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "menu/upgrades/ui_weapon_page.h"
#include "open_menu.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/balance/ui_general_power_indicator.h"
#include "run/experience/experience_controller.h"
#include "run/levels/level_save.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "support/pointer.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/pages/notch_save_area.h"
#include "ui/ui_extensions.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr CurrencyType kResources = CurrencyType::BuildingResources;

City& LoadedCity() {
    return *UIMainMenu::CityBehavior();
}

// Stands in for a finger on the build button: both flags have to be up while time runs, and both
// are lowered again, so that time that passes later pays for nothing more.
void HoldBuild(float seconds) {
    LoadedCity().unlockingBuillding = LoadedCity().but_hold = true;
    RunSeconds(seconds);
    LoadedCity().unlockingBuillding = LoadedCity().but_hold = false;
}

TEST(MainMenu, ShowingItAgainKeepsTheOneCity) {
    OpenMenu(0, 2);
    const City* city = UIMainMenu::CityBehavior();
    // The page is shown again from the callback of the hiding, so the second showing follows the
    // end of the first. A city built anew would change the pointer, and one built beside the old
    // would make the child count 2.
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UIMainMenu>(); });
    EXPECT_EQ(UIMainMenu::CityBehavior(), city);
    EXPECT_EQ(UIMainMenu::getCurrentCity()->GetTransform().ChildCount(), 1);
}

TEST(MainMenu, RecommendsThePowerOfTheNextLevelAndNotOfTheLastPlayed) {
    OpenMenu(0, 0);
    // The requirement is read before the menu is opened again, because the second opening moves
    // the saved level from 0 to 5 and the same call then answers for that level.
    const int first = BalanceController::PowerRequirement();
    OpenMenu(0, 5);
    EXPECT_GT(BalanceController::PowerRequirement(), first);
}

TEST(WeaponPage, TheBuyButtonTakesNothingForALockedWeaponOrAtTheLastLevel) {
    OpenMenu();
    CurrencyController::Set(CurrencyType::Coins, 100000);
    const UIWeaponPage& page = *UIController::GetPage<UIWeaponPage>();
    WeaponData& locked = *WeaponsController::GetWeapon("launcher");
    WeaponData& maxed = *WeaponsController::GetWeapon("minigun");
    while (!maxed.IsMaxUpgrade()) maxed.Upgrade();

    // Coins are plentiful at 100000, so a refusal can come only from the state of the weapon, not
    // from its price. The panel's handler is called directly, whatever the look of its button.
    for (WeaponData* weapon : {&locked, &maxed}) {
        const int level = weapon->UpgradeLevel();
        page.GetPanel(weapon)->UpgradeButton();
        EXPECT_EQ(weapon->UpgradeLevel(), level) << weapon->id;
        EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 100000) << weapon->id;
    }
}

TEST(City, PaysInStepWithTheHoldAndKeepsItsProgressWhenResourcesRunOut) {
    OpenMenu();
    const Building& building = LoadedCity().buildings.front();
    // A price of 100 makes the sums easy to follow: half the fill time pays about 50 of the 70
    // resources and leaves 20, give or take 2 for the length of a frame. The next hold finds just
    // those 20, so the fill stops at 70.
    building.save->CurrencyPrices.front().price = 100;
    CurrencyController::Set(kResources, 70);

    HoldBuild(building.fillTime / 2);
    EXPECT_NEAR(CurrencyController::Get(kResources), 20, 2);
    HoldBuild(building.fillTime);
    EXPECT_EQ(CurrencyController::Get(kResources), 0);
    EXPECT_EQ(building.save->CurrencyPrices.front().currentFill, 70);
    EXPECT_FALSE(building.save->isUnlocked);

    // The 70 already paid still count, so 30 more complete the price of 100. Had the progress been
    // lost, 30 would not be enough to unlock the building.
    CurrencyController::Set(kResources, 30);
    HoldBuild(building.fillTime);
    EXPECT_TRUE(building.save->isUnlocked);
}

// Held through a completion, the button waits for the next building to grow in before it fills that one.
TEST(City, TheNextBuildingGrowsInFullBeforeAHeldButtonFillsIt) {
    OpenMenu();
    CurrencyController::Set(kResources, 1000);
    const std::vector<Building>& buildings = LoadedCity().buildings;
    const Transform& next = buildings[1].behaviour->GetTransform();

    LoadedCity().unlockingBuillding = LoadedCity().but_hold = true;
    // The first building is complete after its fill time, which leaves the second about half a
    // second of growing: its scale lies between 0.1 and 1 and nothing has been paid into it yet.
    RunSeconds(buildings[0].fillTime + 0.5f);
    EXPECT_TRUE(buildings[0].save->isUnlocked);
    EXPECT_EQ(buildings[1].Progress(), 0.0f);
    EXPECT_GT(next.LocalScale().x, 0.1f);
    EXPECT_LT(next.LocalScale().x, 1.0f);
    // Half a second of growing has already passed, so after one more full grow time the second
    // building has stood complete for about that half second, and the held button has begun to
    // fill it.
    RunSeconds(BuildingBehaviour::kGrowTime);
    EXPECT_GT(buildings[1].Progress(), 0.0f);

    // Let go while the third grows in, it is left as it is.
    RunSeconds(buildings[1].fillTime);
    EXPECT_TRUE(buildings[1].save->isUnlocked);
    // The second building was done about half a second ago, so the button is let go while the
    // third still grows. The wait of two grow times then goes well past the moment at which a held
    // button would start to pay.
    LoadedCity().unlockingBuillding = LoadedCity().but_hold = false;
    RunSeconds(2 * BuildingBehaviour::kGrowTime);
    EXPECT_EQ(buildings[2].Progress(), 0.0f);
}

TEST(City, BuildsTheFirstUnfinishedBuildingWhateverTheStoredIndexSays) {
    // The stored index points far past the end of the list. The city has to find its building from
    // the saved unlocks instead, and write the index it found, 0, back to the preferences.
    Preferences::SetInt("Buillding index", 99);
    OpenMenu();
    CurrencyController::Set(kResources, 1000);
    HoldBuild(1.0f);
    EXPECT_GT(LoadedCity().buildings.front().Progress(), 0.0f);
    EXPECT_EQ(Preferences::GetInt("Buillding index"), 0);
}

TEST(City, TakesItsOwnPricesForSavedOnesInACurrencyThatTheGameLacks) {
    TutorialManager::MarkAsPlayed(TutorialManager::TUTORIAL_PLAY_BUTTON);
    // The steps of OpenMenu are written out here because the saved price has to be replaced
    // between StartMenu and the loading of the scene, where the city takes up its save.
    StartMenu();
    SaveController::GetSaveObject<BuildingSave>("BuildingCabin")->CurrencyPrices = {
        {.currencyType = static_cast<CurrencyType>(99), .price = 5}};
    Scene::Load("Menu");
    RunFrames(3);
    CurrencyController::Set(kResources, 1000);
    HoldBuild(5.0f);
    EXPECT_TRUE(LoadedCity().buildings.front().save->isUnlocked);
}

TEST(City, TheLastOneLeadsBackToTheMenusButtons) {
    // Two cities count as complete beforehand, and the third world is opened at its last stretch,
    // so finishing this one must bring the count to 3.
    Preferences::SetInt("CityComplete", 2);
    OpenMenu(2, 7);
    CurrencyController::Set(kResources, 1000);
    UIMainMenu::Instance->ShowBuildButton();
    HoldBuild(20.0f);
    // The whole city costs 400 of the 1000 resources; the long hold goes on after the last
    // building and must take nothing further.
    EXPECT_EQ(CurrencyController::Get(kResources), 600);
    EXPECT_EQ(City::CompletedCount(), 3);
    Drive::Driver().Run("expect text \"PLAY\" \n expect no text \"NEXT WORLD\"");
    // The count is on its way to the file at once, as a crash must not lose it.
    SaveController::WaitForPendingWrite();
    Preferences::Reload();
    EXPECT_EQ(City::CompletedCount(), 3);
}

// With a band kept free at the bottom for a banner, Play rises with the menu's buttons and the scene with it: the
// power on the pedestal stays above Play.
TEST(MainMenu, KeepsThePowerAbovePlayWhenABannerTakesTheBottom) {
    for (const bool hasBanner : {false, true}) {
        SCOPED_TRACE(hasBanner);
        NotchSaveArea::needsBannerBand = [hasBanner] { return hasBanner; };
        OpenMenu();
        // The power indicator stands in the world, so its lower corner goes through the camera to
        // become pixels. The corners of Play are on the canvas and are pixels already; corner 1 is
        // its upper left one.
        const auto power = RectOf(*Scene::FindComponent<UIGeneralPowerIndicator>()).WorldCorners();
        const float powerBottom = Camera::Main()->WorldToScreenPoint(power[0]).y;
        const float playTop = RectOf(*UIMainMenu::Instance->tapToPlayButton).WorldCorners()[1].y;
        EXPECT_GT(powerBottom, playTop);
    }
}

// Corners 0 and 2 are the lower left and the upper right, which together span the whole rectangle.
Rect ScreenRectOf(const Transform& piece) {
    const auto corners = RectOf(piece.GetObject()).WorldCorners();
    return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
}

// The balance of a window that pays coins stands on the window's own panel, clear of its close button, its tiles and
// its needle, and not over the menu's counters, which the window dims.
TEST(Hub, EachWindowShowsTheBalanceOnItsOwnPanel) {
    OpenMenu();
    ASSERT_TRUE(Nimbrel::Main::instance);
    Nimbrel::Main& hub = *Nimbrel::Main::instance;
    const std::vector<std::pair<const Component*, std::vector<std::string_view>>> windows{
        {hub.DailyRewardsWindow.Get(), {"Close", "DAY 1", "DAY 2", "DAY 3"}},
        {hub.SpinWheelWindow.Get(), {"Close", "Needle", "Wheel"}}};
    for (const auto& [window, neighbours] : windows) {
        SCOPED_TRACE(window->GetObject().Name());
        // The window is made active and given a second to settle before it is measured, and is
        // hidden again at the end of its turn so that the two are never open together.
        window->GetObject().SetActive(true);
        RunSeconds(1.0f);
        ASSERT_TRUE(window);
        const Transform& panel = *window->GetTransform().Find("Panel");
        ASSERT_TRUE(panel.Find("Coins Counter"));
        const Rect balance = ScreenRectOf(*panel.Find("Coins Counter"));
        const Rect area = ScreenRectOf(panel);
        // For upright rectangles it is enough that the lowest and the highest corner lie inside.
        EXPECT_TRUE(area.Contains(balance.Min()) && area.Contains(balance.Max()));
        for (const std::string_view name : neighbours)
            EXPECT_FALSE(balance.Overlaps(ScreenRectOf(*panel.Find(name)))) << name;
        window->GetObject().SetActive(false);
    }
}

// No part of a card lies beyond the row's view once it has settled: after the reveal of the sheriff, whom the level
// just reached unlocks, and after a drag as far as the row goes.
TEST(CharacterPage, LeavesNoCardCutByAnEdgeAtAnyShape) {
    for (const Vector2Int screen : kScreenShapes) {
        // A failure names its shape by one number: 540 by 1260 reads as 1260540.
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        // The level has to be raised before the page is shown, since the reveal plays as the page
        // opens.
        ExperienceController::SetLevelDev(5);
        UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UICharactersPanel>(); });
        const auto& page = *UIController::GetPage<UICharactersPanel>();
        const auto allWhole = [&page] {
            const auto view = page.scrollView->Viewport().WorldCorners();
            for (const Transform* card : page.scrollView->content->Children()) {
                const auto corners = RectOf(card->GetObject()).WorldCorners();
                // Half a pixel of slack absorbs rounding. Just the left and right edges matter, as
                // the row scrolls sideways.
                if (corners[0].x < view[0].x - 0.5f || corners[2].x > view[2].x + 0.5f) return false;
            }
            return true;
        };

        RunSeconds(0.6f);  // in the middle of the reveal
        EXPECT_TRUE(allWhole());
        RunSeconds(3.0f);
        EXPECT_TRUE(allWhole());
        // The finger starts low on the screen, where the row of cards is, and goes left by 0.8 of
        // the width. On a screen of 540 by 960 that is from (270, 192) to x = -162, past the edge,
        // so the row is pulled as far as it can go.
        const Vector2 middle = Vector2(screen) * Vector2(0.5f, 0.2f);
        DragFinger(middle, middle + Vector2(-0.8f * static_cast<float>(screen.x), 0.0f));
        LiftFinger();
        RunSeconds(2.0f);
        EXPECT_TRUE(allWhole());
    }
}

TEST(SlidingPanels, ComeFromTheirSideAndSurviveAQuickReturn) {
    OpenMenu();
    PanelManager& manager = *PanelManager::instance;
    const RectTransform& left = *manager.panels[0].panel;
    const RectTransform& right = *manager.panels[1].panel;

    manager.ShowPanelByIndex(1);
    RunSeconds(1.0f);
    manager.ShowPanelByIndex(0);
    // A third of a second is too short for the slide to end: the left panel is still on its way in
    // from negative x, and the right one on its way out to positive x.
    RunSeconds(0.3f);
    EXPECT_LT(left.AnchoredPosition().x, 0.0f);
    EXPECT_GT(right.AnchoredPosition().x, 0.0f);

    // The right panel is called back while it is still leaving. The end of the interrupted slide
    // must not switch it off or leave it away from 0, and the left panel must still end up hidden.
    manager.ShowPanelByIndex(1);
    RunSeconds(1.0f);
    EXPECT_TRUE(right.GetObject().IsActiveSelf());
    EXPECT_EQ(right.AnchoredPosition().x, 0.0f);
    EXPECT_FALSE(left.GetObject().IsActiveSelf());

    // The equipment panel is refused here, and a refused request must leave the index at the panel
    // that is open.
    manager.ShowPanelByIndex(PanelManager::kEquipmentPanel);
    EXPECT_EQ(manager.currentIndex, 1);
}

// A tab that always has something to announce, so that the bobbing depends on no save, price or
// currency.
class BusyTab : public MenuPanelButton {
public:
    bool IsHighlightRequired() override { return true; }
    void OnButtonClicked() override {}
};

TEST(TabButton, BobsWhileSomethingWaitsUntilItIsDisabled) {
    OpenMenu();
    Button& button = kit::Button(*UIMainMenu::Instance, "Tab", kit::Tone::Blue, at::Sized(140, 140));
    kit::Badge(button);
    auto& tab = button.GetObject().AddComponent<BusyTab>();
    // The tab gets its references from the link, so the link comes before Init, and the bobbing
    // starts when the window is reported open.
    LinkTabButton(tab, TabSlot::Weapons);
    tab.Init();
    tab.OnWindowOpened();

    RunSeconds(0.6f);
    // The samples fall at 1.8, 3.0 and 4.2 seconds. They alternate between the top at 30 and the
    // rest at 0, which makes a full bob 2.4 seconds long; 6 units of slack allow for the frame at
    // which a sample lands.
    for (const float height : {30.0f, 0.0f, 30.0f}) {
        RunSeconds(1.2f);
        EXPECT_NEAR(RectOf(button).AnchoredPosition().y, height, 6.0f);
    }
    EXPECT_EQ(tab.tabImage->GetColor(), tab.notificationColor);

    tab.Disable();
    RunSeconds(0.5f);
    // The height is compared exactly: a disabled tab returns to its place and does not just stop
    // where it was.
    EXPECT_EQ(RectOf(button).AnchoredPosition().y, 0.0f);
}

TEST(Hub, TheQuestButtonOnlyClosesTheDailyRewardsAndTheWheel) {
    OpenMenu();
    Nimbrel::Main& hub = *Nimbrel::Main::instance;
    Ref<Button> quests = Scene::FindObject("Quests")->GetComponent<Button>();
    // Each turn opens one window through its own method and then checks both, so a click that
    // opened the other one would fail too.
    for (const auto open : {&Nimbrel::Main::ShowDailyRewardsWindow, &Nimbrel::Main::ShowSpinWheelWindow}) {
        (hub.*open)(true);
        ClickButton(quests);
        RunFrames(2);
        EXPECT_FALSE(hub.DailyRewardsWindow->GetObject().IsActiveInHierarchy());
        EXPECT_FALSE(hub.SpinWheelWindow->GetObject().IsActiveInHierarchy());
    }
}

// The bar's chosen tab is the wide one with the chosen look: home at first, then the tab last tapped, unless it is
// locked.
TEST(ButtonAnimationController, WidensTheTabOfTheOpenPanel) {
    OpenMenu();
    // Of the menu that is there now.
    const auto wide = [] {
        const ButtonAnimationController& row = *ButtonAnimationController::instance;
        std::vector<std::string> names;
        for (const Ref<Button>& tab : row.buttons) {
            // The width is compared exactly, so a tab that is still widening does not count; the
            // scripts wait a second after each tap for that reason. All matches are collected, so
            // two wide tabs fail as surely as none.
            if (RectOf(*tab).Size().x == row.expandedWidth) names.push_back(tab->GetObject().Name());
        }
        return names;
    };
    EXPECT_EQ(wide(), std::vector<std::string>{"Home Tab"});

    Drive::Driver().Run("tap \"Track Tab\" \n wait 1");
    EXPECT_EQ(wide(), std::vector<std::string>{"Track Tab"});
    const ButtonAnimationController& row = *ButtonAnimationController::instance;
    EXPECT_EQ(row.selectedButton->GetImage()->GetSprite(), row.selectedImage);
    for (const std::string_view locked : {"Abilities Tab", "Gear Tab"}) {
        Drive::Driver().Run(fmt::format("tap \"{}\" \n wait 1", locked));
        EXPECT_EQ(wide(), std::vector<std::string>{"Track Tab"});
    }
    Drive::Driver().Run("tap \"Home Tab\" \n wait 1");
    EXPECT_EQ(wide(), std::vector<std::string>{"Home Tab"});

    // Back from a run, the track opens by itself and its tab is the chosen one.
    Initializer::isFromGame = true;
    // Both this preference and the flag for coming back from a run are set before the scene is
    // loaded, because the opening of the track is decided during the load.
    Preferences::SetInt("isFirstTime", 1);
    Scene::Load("Menu");
    RunSeconds(1.0f);
    EXPECT_EQ(wide(), std::vector<std::string>{"Track Tab"});
}

TEST(ButtonAnimationController, PutsTheIconOfADeselectedButtonBack) {
    Ref<ButtonAnimationController> row;
    Scene::Wire([&row] {
        const Canvas& canvas = kit::ScreenCanvas(nullptr, "Canvas");
        row = canvas.GetObject().AddComponent<ButtonAnimationController>();
        for (int index = 0; index < 2; ++index) {
            row->buttons.emplace_back(kit::MakeTappable(kit::Picture(canvas, "", at::Sized(200, 100))));
            kit::Box(*row->buttons.back(), "Icon", at::Center(0, 12, 50, 50));
        }
    });
    RectTransform& icon = RectOf(row->buttons[0]->GetTransform().Child(0));
    // The icon was built at height 12 and is lifted by hand to 40, as a chosen tab would hold it.
    // The click on the other button must bring it back to 12, its own height, and not to 0.
    icon.SetAnchoredPosition({0.0f, 40.0f});

    row->OnButtonClick(row->buttons[1]);
    EXPECT_EQ(icon.AnchoredPosition().y, 12.0f);
    EXPECT_EQ(RectOf(*row->buttons[1]).Size().x, row->expandedWidth);
}

}  // namespace
