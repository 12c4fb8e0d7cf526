/*
 * Follows the energy counter through spending, timed refills, restarts and changes of the clock.
 * Launch replaces the manager as a new start would, and Shown reads amount and timer as one text.
 * Calendar::Skip moves only the clock, while PassTime and RunSeconds let real time go by, and the
 * tests hold that only real time may bring a refill nearer.
 */
#include "economy/energy/energy_manager.h"

#include "core/save/save_controller.h"
#include "core/timing/steady_calendar.h"
#include "economy_fixture.h"
#include "engine/storage/preferences.h"
#include "support/passing_time.h"

namespace {

class Energy : public EconomyFixture {
protected:
    void SetUp() override {
        Begin();
        counter = BuildEnergyCounter(*screen, at::Top(0, 100, 280, 76));
    }

    // As a start of the game does: 20 at most, 5 every 5 minutes.
    static EnergyManager& Launch() {
        // The old manager has to go first, so the new one starts from what was stored and not from
        // its memory.
        if (EnergyManager::Instance()) DestroyNow(EnergyManager::Instance()->GetObject());
        return Object::Create("Energy").AddComponent<EnergyManager>();
    }

    std::string Shown() const {
        // Lets the counter take over the latest state before it is read. With full energy the
        // timer is empty, and the text ends in a space.
        RunFrames();
        return counter->energyText->GetText() + " " + counter->refillTimerText->GetText();
    }

    Ref<EnergyUI> counter;
};

TEST_F(Energy, SpendingStartsOneTimerThatSurvivesARestart) {
    EnergyManager& energy = Launch();
    EXPECT_EQ(Shown(), "20 / 20 ");
    energy.EnergyConsume();
    EXPECT_EQ(Shown(), "15 / 20 04:59");

    PassTime(120.0);
    // 16 is more than the 15 left, so nothing is taken. Spending 2 more does not restart the
    // timer: after two of the five minutes it reads 02:59, also after the restart.
    EXPECT_FALSE(energy.UseEnergy(16));
    EXPECT_TRUE(energy.UseEnergy(2));
    Launch();
    EXPECT_EQ(Shown(), "13 / 20 02:59");

    PassTime(180.0);
    // The refill is due but not yet given; within the next second it arrives, 13 + 5 = 18. The one
    // after it stops at the cap of 20 instead of 23.
    EXPECT_EQ(Shown(), "13 / 20 Refilling soon...");
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(), "18 / 20 04:59");
    PassTime(300.0);
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(), "20 / 20 ");
}

TEST_F(Energy, ALongAbsenceOrAnUnreadableTimeGivesOneStep) {
    for (const char* refillTime : {"2026-03-02T10:00:00Z", "half past two"}) {
        Preferences::SetInt("CurrentEnergy", 0);
        Preferences::SetString("NextRefillTime", refillTime);
        Launch();
        RunSeconds(3.5f);
        // One step of 5 is given however long ago the refill was due, and the new timer has run
        // for over two seconds.
        EXPECT_EQ(Shown(), "5 / 20 04:57");
    }
}

// Neither can the game have written these, and a clock that was put back leaves a refill just as far ahead.
TEST_F(Energy, ARefillStoredFarAheadComesWithinOneIntervalAndANegativeAmountReadsAsNone) {
    Preferences::SetInt("CurrentEnergy", -50);
    Preferences::SetString("NextRefillTime", "9999-12-31T23:59:59Z");
    Launch();
    EXPECT_EQ(Shown(), "0 / 20 04:59");

    Preferences::SetInt("CurrentEnergy", 20);
    Launch().EnergyConsume();
    Corvane::SteadyCalendar::Reset();  // as if the game had been closed
    Calendar::Skip(-100 * 3600.0);
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(), "15 / 20 04:58");
    PassTime(300.0);
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(), "20 / 20 ");
}

TEST_F(Energy, AClockPutBackOrForwardGivesNoStepAndTheCalendarsEndGivesNone) {
    EnergyManager& energy = Launch();
    energy.UseEnergy(10);
    for (const double jump : {-3600.0, 3600.0, 24 * 3600.0}) {
        Calendar::Skip(jump);
        RunSeconds(1.0f);
    }
    // Three seconds really passed, whatever the three jumps did, so just under 297 of the 300
    // seconds remain.
    EXPECT_EQ(Shown(), "10 / 20 04:56");
    PassTime(300.0);
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(), "15 / 20 04:59");

    // No later time can be represented, so a refill five minutes from here has no valid date. Only
    // the amount is compared, as the first seven characters.
    Calendar::Simulate(DateTime{DateTime::kLastTick});
    Corvane::SteadyCalendar::Reset();
    energy.UseEnergy(5);
    RunSeconds(3.0f);
    EXPECT_EQ(Shown().substr(0, 7), "10 / 20");
}

// Neither while the game runs nor across a restart may the calendar's end hold the refills back.
TEST_F(Energy, AJumpTo9999AndBackLetsTheRefillsGoOnInRealTime) {
    Launch().UseEnergy(10);
    const double toTheEnd = DateTime{DateTime::kLastTick}.SecondsSince(Calendar::UtcNow());
    for (const double jump : {toTheEnd, -toTheEnd}) {
        Calendar::Skip(jump);
        RunSeconds(1.0f);
        // Saving, resetting the steady calendar and launching again stand for closing and
        // reopening the game at each end of the jump.
        Corvane::SaveController::Save(true, false);
        Corvane::SteadyCalendar::Reset();
        Launch();
        RunSeconds(1.0f);
    }
    EXPECT_EQ(Shown(), "10 / 20 04:55");
    RunSeconds(298.0f);
    // About 302 real seconds after the spending, one refill has come and the next timer has run
    // for over two.
    EXPECT_EQ(Shown(), "15 / 20 04:57");
}

TEST_F(Energy, AWatchedVideoPassesTheCapAndClosesThePanel) {
    EnergyManager& energy = Launch();
    energy.RewardPanal = Object::Create("Panel");
    energy.OnRewardAd();
    Play("tap \"CLOSE\"");
    EXPECT_EQ(Shown(), "20 / 20 ");
    EXPECT_TRUE(energy.RewardPanal->IsActiveSelf());

    energy.OnRewardAd();
    Play("tap \"GET REWARD\" \n wait 2");
    // A reward may go beyond the cap of 20, unlike a refill. Closing the video early gave nothing
    // and left the panel open.
    EXPECT_EQ(Shown(), "25 / 20 ");
    EXPECT_FALSE(energy.RewardPanal->IsActiveSelf());
}

}  // namespace
