/*
 * Plays through the hub's daily rewards, prize wheel, quests and sounds. SetUp fixes the clock at
 * 23:00 on 2 March 2026 and builds the hub and quest window, and the tests then press buttons
 * directly or through Play. Payments are read as changes of the Coins balance. Much of it guards
 * against paying twice, losing a prize or opening a day early when the clock, the window or the
 * scene changes.
 */
#include "content/hub/hub.h"

#include <set>

#include "economy/daily/daily_reward_item.h"
#include "economy/hub/main.h"
#include "economy/hub/sound_controller.h"
#include "economy/quests/quest_window.h"
#include "economy/wheel/needle.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "economy_fixture.h"
#include "engine/scene/calendar.h"
#include "engine/storage/preferences.h"
#include "support/passing_time.h"

using namespace Corvane;
using namespace Nimbrel;

namespace {

class Hub : public EconomyFixture {
protected:
    void SetUp() override {
        Calendar::Simulate(DateTime::FromParts({2026, 3, 2, 23, 0, 0}));
        Begin();
        Scene::Wire([this] {
            hub = BuildHub(*screen);
            quests = BuildQuestWindow(*screen);
        });
        daily = hub->DailyRewardsWindow;
        wheel = hub->SpinWheelWindow;
    }

    static int Coins() { return CurrencyController::Get(CurrencyType::Coins); }

    void StartSpin() {
        // A spin is bought with a video, so it begins only after the reward is taken; waiting for
        // it keeps the next step from acting too soon.
        hub->OnClickSpinwheelButton();
        Play("tap SPIN \n tap \"GET REWARD\"");
        ASSERT_TRUE(RunUntil([this] { return wheel->IsSpinning(); }));
    }

    // What the player reads at the top of the wheel.
    int PrizeUnderPointer() const {
        // Finds the segment whose count stands highest on the screen. The prize is thus read from
        // the wheel's final position and not from what the controller says it chose.
        const auto height = [](const auto& segment) { return segment->CountText->GetTransform().Position().y; };
        return std::stoi(std::ranges::max(wheel->rewardItemComponents, {}, height)->CountText->GetText());
    }

    Ref<Main> hub;
    Ref<DailyRewardsWindow> daily;
    Ref<SpinWheelController> wheel;
    Ref<QuestWindow> quests;
};

TEST_F(Hub, DaysAreWholeDaysSinceTheSignUp) {
    // At 23:00 on 2 March, a sign-up at 23:30 the day before is 23.5 hours old and still day 1,
    // although midnight has passed; one at 22:30 is 24.5 hours old and gives day 2. Seven days and
    // one hour give day 8.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"2026-03-01T23:30:00", 1}, {"2026-03-01T22:30:00", 2}, {"2026-02-23T22:00:00", 8}};
    for (const auto& [signUp, day] : cases) {
        Preferences::SetString("sign_up_time", signUp);
        EXPECT_EQ(daily->GetDaysSinceSignUp(), day) << signUp;
    }
}

// Either would hold the days back for good: a clock once set a year ahead is enough.
TEST_F(Hub, ASignUpAheadOrUnreadableStartsAgainFromTheLatestDayClaimed) {
    for (const char* signUp : {"2027-03-02T23:00:00", "yesterday"}) {
        Preferences::SetString("sign_up_time", signUp);
        EXPECT_EQ(daily->GetDaysSinceSignUp(), 1) << signUp;
        PassTime(24 * 3600.0);
        EXPECT_EQ(daily->GetDaysSinceSignUp(), 2) << signUp;
    }

    // The latest claimed day counts, even with day 2 unclaimed: the count resumes at 3, and day 4
    // opens after a further 24 hours.
    Preferences::SetInt("reward_claimed_1", 1);
    Preferences::SetInt("reward_claimed_3", 1);
    Preferences::SetString("sign_up_time", "2030-01-01T00:00:00");
    EXPECT_EQ(daily->GetDaysSinceSignUp(), 3);
    EXPECT_FALSE(daily->IsDailyRewardReadyToCollect(4));
    PassTime(24 * 3600.0);
    EXPECT_TRUE(daily->IsDailyRewardReadyToCollect(4));
}

// Only as much real time as a day opens the next day, whatever the clock or the time zone does meanwhile.
TEST_F(Hub, NoClockChangeNorTimeZoneOpensADayEarly) {
    // A step moves the clock, then lets real time pass, then sets the zone. The zone is an
    // absolute offset and not a change, so a step that leaves it out goes back to UTC.
    struct Step {
        double clockHours = 0.0;
        double realHours = 0.0;
        int zoneHours = 0;  // ahead of UTC
    };
    // The distance is measured once, when the table is built. The way back is the same number
    // negated, so it undoes the jump exactly.
    const auto hoursTo = [](int year) {
        return DateTime::FromParts({.year = year}).SecondsSince(Calendar::UtcNow()) / 3600.0;
    };
    const std::pair<const char*, std::vector<Step>> cases[] = {
        {"a day forward", {{24}}},
        {"a day forward, back, and forward again", {{24}, {-24}, {24}}},
        {"two days back and forward again", {{-48}, {48}}},
        {"to 1970 for an hour and back", {{hoursTo(1970), 1}, {-hoursTo(1970)}}},
        {"to 9999 and back", {{hoursTo(9999)}, {-hoursTo(9999)}}},
        {"twenty hours, and then fourteen hours east", {{0, 20}, {0, 0, 14}}},
        {"fourteen hours west, twenty hours, and back east", {{0, 0, -14}, {0, 20}, {0, 0, 0}}},
    };
    for (const auto& [what, steps] : cases) {
        // Each case starts a new count in UTC, whatever the one before did to the clock.
        Calendar::SetZone(0);
        daily->ResetProgress();
        EXPECT_EQ(daily->GetDaysSinceSignUp(), 1) << what;
        for (const Step& step : steps) {
            Calendar::Skip(step.clockHours * 3600.0);
            PassTime(step.realHours * 3600.0);
            Calendar::SetZone(step.zoneHours * 3600);
            // No case lets more than 20 real hours pass in its steps. Twenty hours and a move of
            // 14 hours east put the local clock 34 hours ahead, and it is still day 1.
            EXPECT_EQ(daily->GetDaysSinceSignUp(), 1) << what;
        }
        // A full real day must open day 2 and no more, even after the 20 hours of some cases (44
        // in all). This also shows that a clock change does not block the count.
        PassTime(24 * 3600.0);
        EXPECT_EQ(daily->GetDaysSinceSignUp(), 2) << what;
    }
}

TEST_F(Hub, OnlyAReachedDayPaysAndNeedsNoResultPanel) {
    daily->ResultPanel = nullptr;
    hub->OnClickDailyRewardsButton();
    RunFrames();
    // The last day has not been reached, so claiming it pays nothing. The next press claims day 1
    // without a new selection, and the one after that adds nothing.
    daily->rewardItemComponents.back()->SetSelected(true);
    daily->OnClickClaimButton();
    EXPECT_EQ(Coins(), 0);

    daily->OnClickClaimButton();
    daily->OnClickClaimButton();
    EXPECT_EQ(Coins(), daily->rewards[0].count);
    EXPECT_FALSE(daily->ClaimButton->IsInteractable());

    hub->OnClickResetDailyRewardsButton();
    EXPECT_TRUE(daily->ClaimButton->IsInteractable());
}

TEST_F(Hub, EverySpinPaysThePrizeUnderThePointer) {
    std::set<int> prizes;
    for (int spin = 0; spin < 40; ++spin) {
        // Taken before the spin starts, so the payment is counted at whatever moment it is made.
        const int before = Coins();
        StartSpin();
        ASSERT_TRUE(RunUntil([this] { return !wheel->IsSpinning(); }, 7.6f));
        EXPECT_EQ(Coins() - before, PrizeUnderPointer());
        EXPECT_EQ(wheel->ResultCount->GetText(), "x" + std::to_string(PrizeUnderPointer()));
        prizes.insert(PrizeUnderPointer());
    }
    // Over 40 spins each prize has to come up. The set holds counts, so this works only while no
    // two prizes have the same count.
    EXPECT_EQ(prizes.size(), wheel->rewards.size());
}

TEST_F(Hub, PegsFlickTheNeedleAndItComesToRest) {
    StartSpin();
    const Transform& needle = wheel->GetComponentInChildren<Needle>()->GetTransform();
    // A peg must push the needle past 40 degrees early in the spin; at the end it has to stand at
    // exactly 0, not merely near it.
    EXPECT_TRUE(RunUntil([&] { return needle.LocalEulerAngles().z > 40.0f; }, 3.0f));
    RunSeconds(10.0f);
    EXPECT_EQ(needle.LocalEulerAngles().z, 0.0f);
}

TEST_F(Hub, ASpinThatIsCutShortPaysOnce) {
    // With eight equal prizes the total counts the payments wherever the wheel stops: each way of
    // ending a spin below must add exactly 10.
    wheel->rewards.assign(8, {.icon = {}, .count = 10});
    StartSpin();
    // Closed in mid-spin and opened again, the wheel must not pay a second time when the remaining
    // time runs out.
    Play("wait 1 \n tap Close");
    hub->OnClickSpinwheelButton();
    RunSeconds(10.0f);
    EXPECT_EQ(Coins(), 10);

    Play("tap SPIN \n expect text \"GET REWARD\"");
    // The window closes while the video is still open, so the reward arrives with no wheel in view
    // and is paid all the same.
    wheel->Close();
    Play("tap \"GET REWARD\" \n wait 1");
    EXPECT_EQ(Coins(), 20) << "closed behind the video";

    StartSpin();
    wheel->OnQuit();
    EXPECT_EQ(Coins(), 30) << "the game quits";

    StartSpin();
    Scene::Register("Elsewhere", [] {});
    // Leaving the scene takes the wheel with it, so only the balance is read afterwards.
    Scene::Load("Elsewhere");
    RunSeconds(10.0f);
    EXPECT_EQ(Coins(), 40) << "the scene was left";
}

TEST_F(Hub, AQuestIsFinishedAndClaimedButPaysNothing) {
    quests->SetActive(true);
    hub->OnClickFinishMission();
    hub->OnClickFinishMission();
    // The third upgrade goes past the goal of two, and the quest still reads "2/2".
    for (int upgrade = 0; upgrade < 3; ++upgrade) hub->OnClickUpgradeHero();
    quests->Init();
    Play(R"(expect text "2/3"
            expect text "0/25"
            expect text "2/2"
            wait 2)");
    // The bar's value is cut to two decimals: 2/3 is 0.6667, which would lie outside the tolerance
    // around 0.66.
    EXPECT_NEAR(quests->DataList->GetItem(0)->Down<Slider>()->Value(), 0.66f, 0.001f);

    // The script compares whole texts, so "CLAIMED" does not count as "CLAIM". The "x5" has to
    // appear and go away again, while the balance stays at 0.
    Play(R"(tap CLAIM
            expect pref quest_claimed_2 1
            expect text "x5"
            expect no text "x5"
            expect text "CLAIMED"
            expect no text "CLAIM")");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(quests->DataList->GetTransform().ChildCount(), 4);
    // The list must grow with its four quests, with some room beyond their own heights.
    EXPECT_GT(RectOf(*quests->DataList).Size().y, 4 * RectOf(*quests->DataList->GetItem(0)).Size().y);

    hub->OnClickResetQuest();
    quests->Refresh();
    Play("expect text \"0/2\" \n expect no text \"CLAIMED\"");
}

TEST_F(Hub, TheSoundPlayerTakesItsSourcesInTurn) {
    const AudioClip clip = AudioController::GetAudioClips().spinWheel;
    Scene::Wire([clip] {
        auto& player = Object::Create("Sounds").AddComponent<SoundController>();
        player.AudioListenerObject = player.GetObject();
        player.sounds = {clip};
    });
    SoundController& player = *SoundController::instance;
    EXPECT_EQ(player.PlaySoundEffect("unknown"), nullptr);

    // Three sources take turns: the second and third sound get others than the first, and the
    // fourth comes back to it although it may still be playing.
    const AudioSource* first = player.PlaySoundEffect(clip.Name());
    EXPECT_NE(player.PlaySound(clip), first);
    EXPECT_NE(player.PlaySound(clip), first);
    EXPECT_EQ(player.PlaySound(clip), first);
    EXPECT_TRUE(player.GetAudioSource(clip.Name())->IsPlaying());
    player.StopAllSounds();
    EXPECT_FALSE(first->IsPlaying());
}

}  // namespace
