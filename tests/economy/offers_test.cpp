/*
 * Plays timed, video and cloud offers through scripted taps and checks what reaches the currency
 * balances. The fixture fixes the clock and builds each offer inactive, then the helpers add a
 * holder, fill in its fields and only then switch it on. Most tests take a free offer, disturb the
 * clock, the zone, the save or the offer itself, and then check that the wait still lasts its four
 * hours and the reward is paid once.
 */
#include "core/save/save_controller.h"
#include "core/timing/steady_calendar.h"
#include "economy/cloud/floating_cloud.h"
#include "economy/economy_fixture.h"
#include "economy/rewards/currency_reward.h"
#include "economy/rewards/timer_rewards_holder.h"

using namespace Corvane;

namespace {

class Offers : public EconomyFixture {
protected:
    // The simulated time is set before Begin, so the scene starts at 10:00 on a known day.
    Offers() {
        Calendar::Simulate(DateTime::FromParts({2026, 3, 2, 10}));
        Begin();
        FloatingCloud().Init();
    }

    // An offer of 40 resources, or of 40 coins in a cloud. It is inactive until the test has added its holder.
    Object& NewOffer(bool withCloud = false) {
        RectTransform& card = kit::Hidden(kit::Box(*screen, "Offer"));
        auto& reward = card.GetObject().AddComponent<CurrencyReward>();
        CurrencyReward::CurrencyData& data = reward.currencies.emplace_back();
        data.currencyType = withCloud ? CurrencyType::Coins : CurrencyType::BuildingResources;
        data.amount = 40;
        reward.spawnCurrencyCloud = withCloud;
        reward.currencyCloudSpawnPoint = card;
        reward.currencyCloudTargetPoint = kit::Box(*screen, "Counter", at::Top(0, 100, 100, 100));
        return card.GetObject();
    }

    Object& NewFreeOffer(bool withCloud = false) {
        Object& offer = NewOffer(withCloud);
        auto& holder = offer.AddComponent<TimerRewardsHolder>();
        // 240 minutes are the four hours behind the "3:59:59" that the tests expect right after a
        // take, and behind the "background 4" that ends the wait.
        holder.timerDurationInMinutes = 240;
        holder.button = kit::Button(offer, "Take", kit::Tone::Green, at::Sized(280, 132));
        // The button's own label serves as the timer text, so the same label reads "FREE" when the
        // offer is ready and counts down while it is not.
        holder.timerText = kit::PartsOf(*holder.button).label;
        offer.SetActive(true);
        return offer;
    }

    Object& NewOneTimeVideoOffer() {
        Object& offer = NewOffer();
        auto& holder = offer.AddComponent<AdsRewardsHolder>();
        // The purchase is remembered under this id, so a second offer built here counts as the
        // same one.
        holder.rewardID = "starter";
        holder.disableAfterPurchase = true;
        holder.adsButton = BuildVideoButton(offer, "Watch", at::Sized(280, 132));
        offer.SetActive(true);
        return offer;
    }

    static int Coins() { return CurrencyController::Get(CurrencyType::Coins); }
    static int Resources() { return CurrencyController::Get(CurrencyType::BuildingResources); }
};

TEST_F(Offers, TheFreeOfferCountsDownAndComesBack) {
    const auto& holder = *NewFreeOffer().GetComponent<TimerRewardsHolder>();
    // After three of the four hours, less than one is left, and the text drops its hours: "59:59"
    // rather than "0:59:59".
    Play(R"(tap "FREE"
            expect text "3:59:59"
            background 3
            wait 0.1)");
    EXPECT_EQ(holder.timerText->GetText(), "59:59");
    EXPECT_FALSE(holder.button->IsInteractable());
    EXPECT_EQ(Resources(), 40);

    Play("background 1 \n tap \"FREE\"");
    EXPECT_EQ(Resources(), 80);
}

TEST_F(Offers, AClockPutBackAndForwardNeitherLengthensTheWaitNorEndsIt) {
    Object& offer = NewFreeOffer();
    const auto& holder = *offer.GetComponent<TimerRewardsHolder>();
    // Moving the clock by -100 leaves the text as it was, and +100 followed by +5 does not free
    // the button, though 5 alone exceeds the wait. Only time that really passes, as in the
    // background step below, counts.
    Play(R"(tap "FREE"
            clock -100
            expect text "3:59:59"
            clock 100
            wait 0.1
            clock 5
            wait 0.1)");
    EXPECT_FALSE(holder.button->IsInteractable());
    Play(R"(background 4
            tap "FREE")");
    EXPECT_EQ(Resources(), 80);

    // A start stored in the future, by a clock that was ahead when an earlier version last ran, waits no longer than
    // once.
    DestroyNow(offer);
    // The start lies 1000 hours ahead. Taken literally it would leave 1004 hours to wait, but the
    // new offer shows "3:59:59". NewFreeOffer sets no save id, so the holder uses this key by
    // default.
    SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_uniqueTimerSaveID")
        ->SetValue(SteadyCalendar::UtcNow().AddSeconds(1000 * 3600.0).ticks);
    NewFreeOffer();
    Play(R"(wait 0.1
            expect text "3:59:59"
            background 4
            tap "FREE")");
    EXPECT_EQ(Resources(), 120);
}

TEST_F(Offers, AStartOutsideTheCalendarReadsAsNeverTaken) {
    // One value below the calendar's range, one just past its last tick and the largest possible
    // one. Each must leave the button ready at once, instead of failing or waiting.
    for (const std::int64_t ticks : {std::int64_t{-1}, DateTime::kLastTick + 1, INT64_MAX}) {
        SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_uniqueTimerSaveID")->SetValue(ticks);
        Object& offer = NewFreeOffer();
        Play("wait 0.1");
        EXPECT_TRUE(offer.GetComponent<TimerRewardsHolder>()->button->IsInteractable()) << ticks;
        // The next round needs a new holder that reads the next stored value.
        DestroyNow(offer);
    }
}

// Each time as if the game had been closed and started again, after a save.
TEST_F(Offers, AClockPutBackAndForwardWhileTheGameIsClosedEndsNoWait) {
    const auto& holder = *NewFreeOffer().GetComponent<TimerRewardsHolder>();
    Play("tap \"FREE\"");
    for (const double hours : {-100.0, 100.0}) {
        // The save comes before the reset, as it would when a game is closed, and the clock moves
        // only after it. The second round jumps 100 hours forward, far beyond the wait, and still
        // must not end it.
        SaveController::Save(true, false);
        SteadyCalendar::Reset();
        Calendar::Skip(hours * 3600.0);
        Play("wait 0.1");
    }
    EXPECT_FALSE(holder.button->IsInteractable());
    Play(R"(background 4
            tap "FREE")");
    EXPECT_EQ(Resources(), 80);
}

// The same wait, taken again in another zone, would pay twice.
TEST_F(Offers, AMoveToAnotherTimeZoneNeitherEndsTheWaitNorLengthensIt) {
    const auto& holder = *NewFreeOffer().GetComponent<TimerRewardsHolder>();
    Play("tap \"FREE\"");
    // 14 and -12 lie 26 hours apart, more than six times the wait, so a start kept in local time
    // would show up here. The pauses are short enough for the countdown to stay in its first
    // second.
    for (const int zoneHours : {14, -12, 0}) {
        Calendar::SetZone(zoneHours * 3600);
        Play("wait 0.1");
        EXPECT_FALSE(holder.button->IsInteractable()) << zoneHours;
        EXPECT_EQ(holder.timerText->GetText(), "3:59:59") << zoneHours;
    }
    Play(R"(background 4
            tap "FREE")");
    EXPECT_EQ(Resources(), 80);
}

TEST_F(Offers, AOneTimeOfferOutlastsAFailedVideoAndThenStaysGone) {
    const Object& offer = NewOneTimeVideoOffer();
    // Closing the video early pays nothing and must not use the offer up.
    Play("tap Watch \n tap \"Rewarded Video/Close Button\" \n wait 1");
    EXPECT_EQ(Resources(), 0);
    EXPECT_TRUE(offer.IsActiveSelf());

    Play("wait 5 \n tap Watch \n tap \"GET REWARD\" \n wait 1");
    EXPECT_EQ(Resources(), 40);
    EXPECT_FALSE(offer.IsActiveSelf());
    // The helper switches the new offer on, yet the purchase stored for its id turns it off again.
    EXPECT_FALSE(NewOneTimeVideoOffer().IsActiveSelf());
}

TEST_F(Offers, ACloudPaysOnceHoweverItEnds) {
    Object& offer = NewFreeOffer(true);
    Play("tap Take");
    // The coins are credited when the cloud arrives, not at the tap.
    EXPECT_EQ(Coins(), 0);
    RunSeconds(2.0f);
    EXPECT_EQ(Coins(), 40);

    // A save while it flies holds its coins as owed, which a kill cannot lose, and the balance waits for them.
    Play("background 5 \n tap Take \n background");
    EXPECT_EQ(SaveController::RecordInFile("currency:0"), R"({"amount":40,"owed":40})");
    EXPECT_EQ(Coins(), 40);
    RunSeconds(2.0f);
    EXPECT_EQ(Coins(), 80);

    Play("background 5 \n tap Take");
    // Destroying the offer in mid-flight pays at once, 80 + 40 = 120, and the two seconds after it
    // must not pay again. Nothing may stay owed either.
    DestroyNow(offer);
    EXPECT_EQ(Coins(), 120);
    RunSeconds(2.0f);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(CurrencyController::Owed(CurrencyType::Coins), 0);
}

}  // namespace
