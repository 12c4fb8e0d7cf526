/*
 * Plays the whole game through its own controls, from level to level, and spends the winnings in
 * between. Each round wins a level, leaves it for the menu and then buys what the coins allow. The
 * steps share the driver, which lets the game's time pass, and they judge success by what they see
 * on the canvas or by a change in the balance. A step that gets stuck throws StepFailure, so a
 * game that cannot be played on ends the run instead of hanging it.
 */
#include "drive/bot/campaign.h"

#include <fmt/format.h>

#include "core/save/save_controller.h"
#include "drive/bot/level_player.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/sight.h"
#include "economy/currencies/currency_controller.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene.h"
#include "menu/city/city.h"
#include "menu/track/progresson_level_ui.h"
#include "player/abilities/ability_manager.h"
#include "player/characters/character_data.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapon_data.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "run/levels/levels_database.h"
#include "ui/hints/tutorial_manager.h"

namespace Drive {
namespace {

using namespace Corvane;
using namespace Corvane::Brakkan;

constexpr int kMostDeaths = 10;  // in one level
constexpr int kMostLevels = 60;

int Coins() {
    return CurrencyController::Get(CurrencyType::Coins);
}

bool IsGameFinished() {
    return City::CompletedCount() >= LevelSystem::LevelController::GetLevelsDatabase().GetWorldsAmount();
}

// An upgrade on one of the two pages.
struct Offer {
    std::string page;
    std::string card;
    int price = 0;
};

// Empty when neither the character nor the weapon has an upgrade left. At equal prices the
// character's wins, as the weapon has to be strictly cheaper.
std::optional<Offer> CheapestOffer() {
    std::optional<Offer> cheapest;
    const CharacterData& character = *CharactersController::SelectedCharacter();
    if (const auto* next = character.GetNextUpgrade()) cheapest = {"Characters", character.ID(), next->price};
    const WeaponData& weapon = *WeaponsController::GetCurrentWeapon();
    const auto* next = weapon.GetNextUpgrade();
    if (next && (!cheapest || next->price < cheapest->price)) cheapest = {"Weapons", weapon.ID(), next->price};
    return cheapest;
}

// Coins then go further on abilities.
bool IsWellAhead() {
    return BalanceController::UpgradesDifference() < 0;
}

// Null when no ability has a further level. Among equal prices the first in the list wins.
const AbilityData* CheapestAbility() {
    const AbilityData* cheapest = nullptr;
    for (const AbilityData& ability : AbilityManager::Instance->abilities) {
        const Abilities* next = ability.NextLevel();
        if (next && (!cheapest || next->CoinsAmount < cheapest->NextLevel()->CoinsAmount)) cheapest = &ability;
    }
    return cheapest;
}

}  // namespace

void Campaign::Play() {
    fmt::print("level  seconds  deaths  lowest health  power/wanted  coins  bought  left\n");
    GoHome();
    // A game taken up again may hold what a player would have spent before going on.
    Spend();
    while (!IsGameFinished()) {
        // Tested before a level is begun, so 60 wins are allowed and only the need for another one
        // fails.
        if (levelsWon == kMostLevels) throw StepFailure("the campaign does not end");
        WinLevel();
        LeaveWonLevel();
        const int coins = Coins();
        const int purchases = Spend();
        // Completes the row that WinLevel has begun and left without a line break.
        fmt::print("{:7}{:8}{:6}\n", coins, purchases, Coins());
    }
    fmt::print("campaign: {} levels won, {} of them at the first try\n", levelsWon, firstTryWins);
}

// The order matters: upgrades come before abilities, which get coins only when the bot is well
// ahead or has no upgrade left to buy. What Build spends is not counted as a purchase.
int Campaign::Spend() {
    int purchases = BuyTrackEntries();
    Build();
    purchases += BuyUpgrades();
    return purchases + BuyAbilities();
}

void Campaign::WinLevel() {
    const LevelSave& save = *SaveController::GetSaveObject<LevelSave>("level");
    const std::string name = fmt::format("{}-{}", save.WorldIndex + 1, save.LevelIndex + 1);
    // Worked out before the level is played, so that the row shows the power the bot went in with.
    const std::string power =
        fmt::format("{}/{}", BalanceController::CurrentGeneralPower(), BalanceController::PowerRequirement());

    int deaths = 0;
    LevelPlayer::Outcome outcome = LevelPlayer(driver).Play();
    while (!outcome.isWon) {
        // The tenth defeat fails before another replay, so a level gets ten tries in all.
        if (++deaths == kMostDeaths) throw StepFailure("the bot cannot win level " + name);
        Tap("No thanks");
        Tap("REPLAY");
        outcome = LevelPlayer(driver).Play();
    }
    ++levelsWon;
    // Only a level won without a single defeat counts as a first try.
    firstTryWins += deaths == 0 ? 1 : 0;
    fmt::print("{:5}{:9.0f}{:8}{:13.0f} %{:>14}", name, outcome.seconds, deaths, outcome.lowestHealth * 100.0f, power);
}

// A hint makes the first Collect free, and leaves nothing else to press.
void Campaign::LeaveWonLevel() {
    // The button is chosen afresh at each look, since the hint may appear while the bot is
    // waiting. The scene is checked again after the tap, because the wait ends only in the menu.
    const bool isBack = driver.WaitUntil([this] {
        const bool isFree = TutorialManager::i && TutorialManager::i->IsShow();
        if (Scene::ActiveName() == "Game") TryTap(driver, isFree ? "COLLECT" : "Continue");
        return Scene::ActiveName() == "Menu";
    });
    if (!isBack) throw StepFailure("the won level cannot be left; controls: " + DescribeControls());
    AnswerPrompts();
}

// Leaves the track page open. Build, which comes next in Spend, taps Home itself.
int Campaign::BuyTrackEntries() {
    int purchases = 0;
    TryTap(driver, "Track");
    AnswerPrompts();
    for (const ProgressonLevelUi* entry : Scene::FindComponents<ProgressonLevelUi>()) {
        const std::optional<Vector2> button = CanvasQueries::TapPoint(entry->bayBtn->GetObject());
        // The coins are read again for each entry, as the purchases before it have lowered them.
        if (!entry->IsOnSale() || !button || entry->ExpLevel->coinsRequired > Coins()) continue;
        const int coinsBefore = Coins();
        PressAt(driver, *button, 0.0f);
        AnswerPrompts();
        // A press counts only if it has cost coins, so one that had no effect is not taken for a
        // purchase.
        purchases += Coins() < coinsBefore ? 1 : 0;
    }
    return purchases;
}

int Campaign::BuyUpgrades() {
    int purchases = 0;
    // The offer is looked up again after each purchase, since prices and balance have changed.
    // With 500 coins and offers at 300 and 450, the first is bought, and the 200 left end the loop
    // unless the next offer costs no more than that.
    for (auto offer = CheapestOffer(); offer && offer->price <= Coins() && !IsWellAhead(); offer = CheapestOffer()) {
        const int coinsBefore = Coins();
        Tap(offer->page);
        driver.RunSeconds(2.5f);  // a newly unlocked card is revealed first
        Tap(offer->card + "/Upgrade Button");
        driver.RunSeconds(0.5f);
        const bool isBought = Coins() < coinsBefore;
        Tap("Close");
        GoHome();
        // Without this, an upgrade that cannot be bought would be tried for ever, as the offer and
        // the coins stay the same.
        if (!isBought) break;
        ++purchases;
    }
    return purchases;
}

int Campaign::BuyAbilities() {
    int purchases = 0;
    // While an upgrade is wanted, the coins are saved for that.
    while (AbilityManager::AreUnlocked() && (IsWellAhead() || !CheapestOffer())) {
        const AbilityData* ability = CheapestAbility();
        if (!ability || ability->NextLevel()->CoinsAmount > Coins()) break;
        Tap("Abilities");
        driver.RunSeconds(1.0f);
        Tap(ability->Name);
        driver.RunSeconds(0.5f);
        // The button's label holds the price, so it has to be put together before the tap raises
        // the ability's level.
        Tap(fmt::format("UPGRADE {}", ability->NextLevel()->CoinsAmount));
        Tap("Close");
        driver.RunSeconds(0.5f);
        GoHome();
        ++purchases;
    }
    return purchases;
}

void Campaign::Build() {
    TryTap(driver, "Home");
    AnswerPrompts();
    // The button is searched for on each turn, and the loop ends when it can no longer be found.
    while (const std::optional<Vector2> button = FindTapPoint({"BUILD", true})) {
        const int resourcesBefore = CurrencyController::Get(CurrencyType::BuildingResources);
        PressAt(driver, *button, 2.0f);
        AnswerPrompts();
        // An unchanged amount is a failure only while the button is still there. If the button has
        // gone, there is nothing left to hold, and the loop ends by itself.
        if (CurrencyController::Get(CurrencyType::BuildingResources) == resourcesBefore &&
            FindTapPoint({"BUILD", true})) {
            throw StepFailure("holding BUILD spends nothing");
        }
    }
    GoHome();
}

void Campaign::GoHome() {
    const bool isHome = driver.WaitUntil([this] {
        // Prompts are answered before each look, since one of them may stand between the bot and
        // the PLAY button.
        AnswerPrompts();
        if (FindTapPoint({"PLAY", true})) return true;
        TryTap(driver, "Home");
        driver.RunSeconds(1.0f);
        return false;
    });
    if (!isHome) throw StepFailure("there is no way back to Play; controls: " + DescribeControls());
}

// Follows hints and taps through whatever the menu puts up, until it has been quiet for a moment.
void Campaign::AnswerPrompts() {
    constexpr float kLook = 0.25f;  // seconds
    constexpr int kQuietLooks = 5;
    constexpr int kMostLooks = 200;
    // An answered prompt sets quiet to 0 and the loop's step makes it 1, so four more quiet looks,
    // one second in all, must follow. The limit of 200 looks allows 50 seconds.
    for (int looks = 0, quiet = 0; quiet < kQuietLooks; ++looks, ++quiet) {
        if (looks == kMostLooks) throw StepFailure("the menu does not come to rest; texts: " + DescribeTexts());
        driver.RunSeconds(kLook);
        driver.FailOnLoggedError();
        const auto controls = CanvasQueries::Controls();
        // A menu without any control is not at rest, so the count starts again.
        if (controls.empty()) quiet = 0;

        if (TutorialManager::i && TutorialManager::i->IsShow() && !controls.empty()) {
            // The steps that play and build answer these two.
            if (controls[0].label == "PLAY" || controls[0].label == "BUILD") return;
            // While a hint is shown, the first control is taken as the one it asks for.
            PressAt(driver, controls[0].tapPoint, 0.0f);
            quiet = 0;
        }
        for (const char* prompt : {"Suggestion Continue", "OPEN", "NEXT WORLD"}) {
            if (TryTap(driver, prompt)) quiet = 0;
        }
    }
}

void Campaign::Tap(const std::string& target) {
    // Tries again until a tap succeeds, as the control may not have appeared yet. If the driver
    // gives up waiting, the message lists the controls that were there instead.
    if (driver.WaitUntil([&] { return TryTap(driver, target); })) return;
    throw StepFailure(fmt::format("the bot cannot tap {}; controls: {}", target, DescribeControls()));
}

}  // namespace Drive
