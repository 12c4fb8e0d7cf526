/*
 * Exercises the widgets that show or spend currency: a counter, a price button, a rewarded video
 * button and the strip of currency panels. Each test calls Begin after its advertising settings,
 * builds one widget on the empty screen and changes balances through CurrencyController. Play taps
 * buttons by their text as a player would, and the outcome is read from the widget, the balance or
 * the results that Recorder collects.
 */
#include "economy/currency_ui/currency_ui_controller.h"
#include "economy_fixture.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/scene/game_time.h"

using namespace Corvane;
using enum CurrencyType;
using testing::ElementsAre;

namespace {

using CurrencyWidgets = EconomyFixture;

TEST_F(CurrencyWidgets, ACounterFollowsOnlyItsPresentCurrency) {
    Begin();
    CurrencyUIPanelSimple& counter = BuildCurrencyCounter(*screen, Coins, at::Sized(250, 76));
    CurrencyController::Set(Coins, 12345);
    EXPECT_EQ(counter.GetText(), "12.3K");

    // Formatting is switched off before Init, so 54321 appears in full. The later change of Coins
    // must leave the text alone, because Init moved the counter to the other currency.
    counter.useFormattedAmount = false;
    counter.Init(BuildingResources);
    CurrencyController::Set(BuildingResources, 54321);
    CurrencyController::Add(Coins, 1);
    EXPECT_EQ(counter.GetText(), "54321");
    EXPECT_EQ(counter.Icon().Name(), "icons/resources");
}

TEST_F(CurrencyWidgets, APriceButtonChargesOnceAndOnlyWhenItCan) {
    Begin();
    UICurrencyButton& price = BuildPriceButton(*screen, at::Sized(360, 132));
    int purchases = 0;
    price.Purchased.Add(Unowned([&] { ++purchases; }));
    CurrencyController::Set(Coins, 499);
    price.Init(10);
    // A second Init replaces the first. If the earlier one still listened, the tap would count two
    // purchases or charge 10 as well; instead 499 - 250 = 249, which is one short of another
    // purchase.
    price.Init(250);

    Play("tap \"250\"");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(CurrencyController::Get(Coins), 249);
    EXPECT_FALSE(price.button->IsInteractable());

    // The balance reaches 250 while the button is inactive, so it has to look at the balance again
    // when it comes back.
    price.SetActive(false);
    CurrencyController::Add(Coins, 1);
    price.SetActive(true);
    Play("tap \"250\"");
    EXPECT_EQ(CurrencyController::Get(Coins), 0);
}

TEST_F(CurrencyWidgets, AVideoPaysOnceOnGetRewardAndNothingOnCloseAlsoWhilePaused) {
    ads.loadingAdDuration = 0.5f;
    Begin();
    widgets::RegisterSystemMessage();
    ObjectTemplate::Named("System Message").Instantiate();
    BuildRewardedVideoButton(*screen, "REVIVE", at::Sized(560, 180)).Init(Recorder());
    // With game time stopped, the loading message, the video and the result must still get
    // through.
    Time::SetScale(0.0f);

    Play(R"(tap "REVIVE"
            expect text "Ad is loading.."
            tap "CLOSE"
            expect no text "TEST REWARDED VIDEO"
            tap "REVIVE"
            tap "GET REWARD"
            wait 1)");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(CurrencyWidgets, WithoutVideosTheVideoButtonTakesItsPrice) {
    ads.rewardedVideoType = AdProvider::Disable;
    Begin();
    RewardedVideoButton& button = BuildRewardedVideoButton(*screen, "REVIVE", at::Sized(560, 180));
    button.Init(Recorder());
    Play("tap \"REVIVE\"");
    EXPECT_THAT(results, testing::IsEmpty());

    button.currencyPrice = CurrencyAmount(Coins, 100);
    // Puts the new price on the button, where the script looks for the text "100".
    button.Redraw();
    for (const int balance : {99, 100}) {
        CurrencyController::Set(Coins, balance);
        Play("tap \"100\"");
        // With 99 the purchase fails and 99 stays; with 100 it succeeds and leaves 0.
        EXPECT_EQ(CurrencyController::Get(Coins), balance % 100);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(CurrencyWidgets, TheStripGrowsWithAmountsAndDropsAnEmptyPanelAfterAWhile) {
    Begin();
    auto& strip = kit::Box(*screen, "Strip").GetObject().AddComponent<CurrencyUIController>();
    strip.parentTrasnform = strip.GetTransform();
    strip.panelObject = ObjectTemplate("Panel", [](Transform* parent) -> Object& {
        const kit::CounterParts parts = kit::Counter(parent, "", at::Sized(200, 115));
        auto& panel = parts.frame.GetObject().AddComponent<CurrencyUI>();
        panel.text = parts.value;
        panel.icon = parts.icon;
        return panel.GetObject();
    });
    strip.Init(CurrencyController::Currencies());
    // Only Coins is marked to be displayed always; the other panel appears once its amount
    // changes.
    EXPECT_EQ(strip.GetTransform().ChildCount(), 1);

    // The amounts come in rising order, and the width follows the length of the text: 1230 reads
    // "1.23K" and needs more room than "999".
    for (const auto& [amount, width] : std::map<int, float>{{7, 200.0f}, {999, 240.0f}, {1230, 285.0f}}) {
        CurrencyController::Set(BuildingResources, amount);
        EXPECT_EQ(strip.GetCurrencyUI(BuildingResources)->GetRectTransform().Size().x, width);
    }

    const CurrencyUI& panel = *strip.GetCurrencyUI(BuildingResources);
    CurrencyController::Set(BuildingResources, 0);
    // Setting zero twice must not leave a second removal pending. The amount that arrives after 4
    // seconds calls the removal off, so the panel is still there at 8 seconds, although 5.8 are
    // enough below.
    CurrencyController::Set(BuildingResources, 0);
    RunSeconds(4.0f);
    CurrencyController::Add(BuildingResources, 1);
    RunSeconds(4.0f);
    EXPECT_TRUE(panel.IsVisible());

    CurrencyController::Set(Coins, 0);
    CurrencyController::Set(BuildingResources, 0);
    RunSeconds(5.8f);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(strip.GetCurrencyUI(Coins)->IsVisible());

    // The hidden panel is kept rather than destroyed, so the same object returns, at its full
    // height.
    strip.ActivateCurrency(BuildingResources);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.GetComponent<LayoutElement>()->PreferredHeight(), CurrencyUIHelper::PANEL_HEIGHT);
}

}  // namespace
