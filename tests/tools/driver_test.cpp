/*
 * Runs short text scripts through the driver against a one-scene shop built in code, then checks
 * the outcome in the shop's fields, the preferences, the save and the clocks. The shop exists once
 * a script has run `start`. The driver keeps the game between calls, so a test can start it in one
 * script, reach into the shop through `Get`, and go on in a second script, whose lines count from
 * 1 again. A failing line arrives as an exception that names the script line, and FailureOf turns
 * it into text to compare.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "economy/currencies/currency_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/text/text.h"
#include "engine/input/input.h"
#include "engine/scene/calendar.h"
#include "engine/scene/game_time.h"
#include "engine/scene/real_clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"

namespace {

using testing::HasSubstr;

// Two cards with a button each, and a label that counts what they were tapped for.
class Shop : public Component {
public:
    static void Build() {
        Object::Create("Event System").AddComponent<EventSystem>();
        Object& root = Object::Create<RectTransform>("Shop");
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        Shop& shop = root.AddComponent<Shop>();
        shop.total = &Place("Total", root, {0, 300}).AddComponent<Text>("Bought 0");
        shop.AddCard("Small", 1, {0, 100});
        shop.AddCard("Large", 10, {0, -100});
        // Made after the cards, so as the last sibling it lies in front of them. It starts
        // inactive; once a test switches it on, its image stands between a finger and the buttons.
        shop.cover = &Place("Cover", root, {});
        RectOf(*shop.cover).Stretch();
        shop.cover->AddComponent<Image>().SetColor(Color::Hex(0).WithAlpha(0.5f));
        shop.cover->SetActive(false);
    }

    static Shop& Get() { return *Scene::FindComponent<Shop>(); }

    void OnFrame() override {
        // Counting frames lets a test check how long a key was held: half a second is 30 frames at
        // 60 a second.
        if (Keyboard::IsHeld(Key::UpArrow)) ++framesOfUpKey;
        // Sums the steps of the first finger into the whole way it went. With no finger down there
        // is nothing to add.
        if (const Pointer* finger = Pointers::Find(0)) dragged += finger->delta;
    }

    void OnFocusChanged(bool hasFocus) override { focusChanges.push_back(hasFocus); }

    Ref<Text> total;
    Ref<Object> cover;
    int bought = 0;
    int framesOfUpKey = 0;
    Vector2 dragged;
    std::vector<bool> focusChanges;

private:
    static Object& Place(const char* name, Object& parent, Vector2 position) {
        Object& object = Object::Create<RectTransform>(name, &parent.GetTransform());
        RectOf(object).Pin({0.5f, 0.5f}, position, {200, 80});
        return object;
    }

    void AddCard(const char* name, int amount, Vector2 position) {
        // Both buttons bear the same name, so a script has to name the card too, as in "Large/Buy
        // Button".
        Object& button = Place("Buy Button", Place(name, GetObject(), position), {});
        button.AddComponent<Image>();
        // The amount is captured by value, because the parameter is gone by the time of a tap.
        button.AddComponent<Button>().onClick.Add(this, [this, amount] {
            bought += amount;
            total->SetText(fmt::format("Bought {}", bought));
            Preferences::SetInt("bought", bought);
        });
        // The label breaks its line after BUY, yet scripts write "BUY 1", so the driver has to
        // take the line break for a space.
        Place("Label", button, {}).AddComponent<Text>(fmt::format("BUY\n{}", amount));
    }
};

class DriverTest : public testing::Test {
public:
    // Empty when the script passes.
    std::string FailureOf(std::string_view script) {
        // Only runtime errors count as a script's failure. An exception of another kind passes
        // through and fails the test itself.
        try {
            driver.Run(script);
            return {};
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
    }

    Drive::Driver driver{[] {
        Scene::Register("Shop", &Shop::Build);
        Scene::Load(0);
    }};
};

// One tap on Small and one hold on Large make 1 + 10 = 11. Text is matched by whole words: "Bought
// 1" must not be found in "Bought 11", nor "BUY 1" in "BUY 10".
TEST_F(DriverTest, TapsByTextAndByNameAndTakesAShot) {
    const std::string shot = (DataFolder::Path() / "shots" / "shop.png").string();
    EXPECT_EQ(FailureOf(R"(
        start
        expect scene Shop
        tap "BUY 1"               # a comment
        hold "Large/Buy Button" 0.5
        expect text "Bought 11"
        expect no text "Bought 1"
        expect pref bought 11
        shot )" + shot),
              "");
    // A missing file reads as empty here and fails the match, as would a file without the PNG
    // signature.
    EXPECT_THAT(Files::Read(shot).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(DriverTest, CannotTapThroughACoverAndGivesUpAfterFifteenSeconds) {
    driver.Run("start");
    Shop::Get().cover->SetActive(true);
    EXPECT_THAT(FailureOf("\n tap \"BUY 1\""), HasSubstr("script:2: tap \"BUY 1\": it cannot be tapped"));
    EXPECT_EQ(Shop::Get().bought, 0);
    // The clock is the game's own, so this measures how long the driver kept trying before it gave
    // up.
    EXPECT_NEAR(Time::UnscaledNow(), 15.0f, 0.2f);

    // Each line is false at this point: the label reads "Bought 0", the scene is Shop and nothing
    // was bought. "Bought" alone does match the label, as a whole word.
    for (const char* line :
         {"expect text Sold", "expect no text Bought", "expect scene Game", "expect pref bought 1"}) {
        EXPECT_THAT(FailureOf(line), HasSubstr(line));
    }
}

TEST_F(DriverTest, PassesOnKeysDragsTimeAndFocus) {
    const DateTime before = Calendar::UtcNow();
    const double realBefore = RealClock::Now();
    // Drag points are fractions of the screen with y counted downwards. From (0, 0.75) to (0.5,
    // 0.25) is half of a 540 by 960 screen each way, so the finger moves by (270, 480) with y
    // upwards.
    driver.Run("start \n key up 0.5 \n drag 0 0.75 0.5 0.25 0.2 \n clock 24 \n background \n background 2");
    EXPECT_EQ(Shop::Get().framesOfUpKey, 30);
    EXPECT_LT(Distance(Shop::Get().dragged, Vector2(270, 480)), 0.01f);
    // `clock 24` and `background 2` both move the calendar, 24 + 2 = 26 hours, but only the time
    // in the background shows on the real clock.
    EXPECT_NEAR(Calendar::UtcNow().SecondsSince(before), 26 * 3600, 2);
    EXPECT_NEAR(RealClock::Now() - realBefore, 2 * 3600, 2);
    // Each `background` takes the focus away and gives it back, also the one without hours.
    EXPECT_THAT(Shop::Get().focusChanges, testing::ElementsAre(false, true, false, true));
}

TEST_F(DriverTest, RefusesABadLineBeforeRunningAnyOther) {
    // Some of these are malformed, others read well but are out of range: a negative or nan time,
    // a screen position of 2, a room 0 or 1.5.
    for (const char* line : {"jump", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "background -1",
                             "tap \"open", "key F13 1", "drag 0 0 2 0 1", "expect texts \"A\"", "autoplay to room 0",
                             "autoplay to room 1.5", "autoplay to room 2 taking"}) {
        EXPECT_THAT(FailureOf(fmt::format("start\n{}", line)), HasSubstr(fmt::format("script:2: {}: ", line)));
    }
    // Each script above began with a good `start`. That the game is still not running shows that a
    // script is checked whole before its first line runs.
    EXPECT_FALSE(driver.IsGameRunning());
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("after `start`"));
    // A preference has to be set before the game starts, so here the second line is the one that
    // fails.
    EXPECT_THAT(FailureOf("start \n pref late 1"), HasSubstr("script:2"));
}

TEST_F(DriverTest, StoresAPreferenceByTheLookOfItsValue) {
    // Quotes keep "5" a string, and a whole number too large for an int is stored as a string as
    // well, so no digits are lost.
    driver.Run("pref a 5 \n pref b 0.5 \n pref c \"5\" \n pref d 638000000000000000 \n pref e {\"level\": 3}");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 5);
    EXPECT_EQ(Preferences::GetFloat("b"), 0.5f);
    EXPECT_EQ(Preferences::GetString("c"), "5");
    EXPECT_EQ(Preferences::GetString("d"), "638000000000000000");
    EXPECT_EQ(Preferences::GetString("e"), "{\"level\": 3}");
}

TEST_F(DriverTest, PutsARecordIntoTheSaveAndFollowsItsChanges) {
    driver.Run(R"(save coins {"value": 5}
                  save bag {"items": [{"name": "key", "isNew": true}]}
                  start)");
    Corvane::SaveController::Init();
    auto* coins = Corvane::SaveController::GetSaveObject<Corvane::SimpleIntSave>("coins");
    // The record goes from 5 to 6 in memory and the test does not ask for a save, so `expect save`
    // has to see the live value.
    coins->SetValue(coins->Value() + 1);

    // A number in the path is an index into a list. The bag has one item, so `items.1` leads
    // nowhere, which `none` accepts.
    EXPECT_EQ(FailureOf(R"(expect save coins value 6
                           expect save bag items.0.name "key"
                           expect save bag items.0.isNew true
                           expect save bag items.1 none)"),
              "");
    EXPECT_THAT(FailureOf("expect save coins value 5"), HasSubstr(R"(the record is {"value":6})"));
}

TEST_F(DriverTest, FailsOnALoggedErrorUnlessItIsAllowed) {
    const LogCapture log;
    driver.Run("start");
    Shop::Get().CallAfter(0.5f, [] { Log::Error("The till is jammed"); });
    Shop::Get().CallAfter(1.5f, [] { Log::Error("The shop is on fire"); });
    EXPECT_EQ(FailureOf("allow error \"till\"\nwait 1\nwait 1"),
              "script:3: wait 1: an error was logged: The shop is on fire");
}

TEST_F(DriverTest, TheMonkeyFindsTheControlsAndLeavesNothingHeld) {
    driver.Run("start \n monkey 60");
    EXPECT_GT(Shop::Get().bought, 50);
    // A finger left down would go on pressing during the next line of a script.
    EXPECT_FALSE(Pointers::IsAnyHeld());
}

TEST_F(DriverTest, TheMonkeyStopsAtANegativeBalance) {
    driver.Run("start");
    Corvane::SaveController::Init();
    auto database = FromJson<Corvane::CurrencyDatabase>(R"({"currencies": [{"currencyType": "Coins"}]})");
    Corvane::CurrencyController::Init(database);
    // The balance turns negative two seconds in. The monkey has to notice it soon after, well
    // before its 60 seconds are over, hence the limit of 5 below.
    Shop::Get().CallAfter(2.0f, [] { Corvane::CurrencyController::Set(Corvane::CurrencyType::Coins, -5); });
    EXPECT_THAT(FailureOf("monkey 60"), HasSubstr("script:1: monkey 60: the balance of Coins is -5"));
    EXPECT_LT(Time::UnscaledNow(), 5.0f);
}

TEST_F(DriverTest, TheWayBackGivesUpOnAScreenThatLeadsToNoLevel) {
    EXPECT_THAT(FailureOf("start \n recover"), HasSubstr("script:2: recover: no way back to a level from scene Shop"));
    EXPECT_GT(Shop::Get().bought, 0) << "it tries what it can press";
}

}  // namespace
