/*
 * Checks how weapons and characters are unlocked, upgraded, selected and restored from their
 * saves. The fixture opens the menu and sets up both controllers; a test then changes cards, level
 * or saved values and sets the controllers up again to see what the next start makes of them. The
 * lookup table of key upgrades is tested alone at the end, without a scene.
 */
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/scene/object.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/experience/experience_controller.h"
#include "run/game_settings.h"
#include "support/level_fixture.h"
#include "support/log_capture.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// What a scene's controller does.
void InitControllers() {
    // Calling this again plays the part of the next start: new controllers initialise from the
    // same databases, while the saves keep what the test has done to them.
    const LevelSystem::GameSettings& settings = *LevelSystem::GameSettings::GetSettings();
    Object& object = Object::Create("Controllers");
    object.AddComponent<WeaponsController>().Init(settings.weaponDatabase);
    object.AddComponent<CharactersController>().Init(settings.charactersDatabase);
}

template <class T>
T& Saved(std::string_view key) {
    // Returns the live save object, so writing through the reference changes what the next
    // InitControllers reads. The type has to match the one stored under the key.
    return *SaveController::GetSaveObject<T>(key);
}

class Roster : public testing::Test {
    void SetUp() override {
        StartMenu();
        InitControllers();
    }
};

}  // namespace

TEST_F(Roster, AWeaponUnlocksAtTheNextStartWithEnoughCardsAndKeepsThem) {
    WeaponData* shotgun = WeaponsController::GetWeapon("shotgun");
    EXPECT_TRUE(WeaponsController::IsWeaponUnlocked(WeaponsController::GetCurrentWeapon()));

    // Seven cards and then two make nine, one short of the ten needed. A weapon listed twice
    // counts as two cards.
    WeaponsController::AddCard(shotgun, 7);
    WeaponsController::AddCards({shotgun, shotgun});
    InitControllers();
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(shotgun));

    WeaponsController::AddCards({shotgun});
    // The first start unlocks the shotgun. The second must change nothing: the level stays 1, and
    // the ten cards are not spent.
    InitControllers();
    InitControllers();
    EXPECT_EQ(shotgun->UpgradeLevel(), 1);
    EXPECT_EQ(shotgun->CardsAmount(), 10);
}

TEST_F(Roster, SavesOutsideTheTablesBecomeTheNearestValidOnes) {
    Saved<WeaponSave>("Weapon_tesla").UpgradeLevel = 99;
    // An index past the end selects the last weapon, which the checks below expect to be the
    // tesla, itself saved with a level far too high.
    Saved<WeaponsController::GlobalWeaponsSave>("weapon_save").selectedWeaponIndex = 99;
    Saved<CharacterSave>("Character_scout").UpgradeLevel = -5;
    Saved<CharacterGlobalSave>("characters").SelectedCharacterID = "lynx";  // still locked
    InitControllers();

    WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    // Upgrading at the top level must leave the level there, not step past the table.
    weapon->Upgrade();
    EXPECT_EQ(&weapon->GetCurrentUpgrade(), &WeaponsController::GetWeapon("tesla")->upgrades.back());
    EXPECT_EQ(weapon->UpgradeLevel(), std::ssize(weapon->upgrades) - 1);
    EXPECT_EQ(CharactersController::SelectedCharacter()->ID(), "scout");
    EXPECT_EQ(CharactersController::SelectedCharacter()->GetCurrentUpgradeIndex(), 0);

    // The capture has to exist before the lookup that logs. An unknown id yields the minigun
    // instead of null.
    const LogCapture log;
    EXPECT_EQ(WeaponsController::GetWeapon("spoon")->ID(), "minigun");
    EXPECT_TRUE(log.Has("Weapon with id ($spoon) can't be found"));
}

TEST_F(Roster, CharactersUnlockInOrderAndKeepALookUntilTheNextChange) {
    CharacterData* scout = CharactersController::GetCharacter("scout");
    CharacterData* sheriff = CharactersController::GetCharacter("sheriff");
    // One level short of the sheriff's requirement, so the scout is the last one unlocked and the
    // sheriff the next. At level 20 nobody is left to unlock, and both answers are null.
    ExperienceController::SetCurrentLevel(sheriff->RequiredLevel() - 1);
    EXPECT_EQ(CharactersController::LastUnlockedCharacter(), scout);
    EXPECT_EQ(CharactersController::NextCharacterToUnlock(), sheriff);
    ExperienceController::SetCurrentLevel(20);
    EXPECT_EQ(CharactersController::LastUnlockedCharacter(), nullptr);
    EXPECT_EQ(CharactersController::NextCharacterToUnlock(), nullptr);

    int selections = 0;
    CharactersController::OnCharacterSelectedEvent.Add(Unowned([&selections](CharacterData*) { ++selections; }));
    // Only a real change raises the event: the scout is already selected and the sheriff's second
    // turn repeats the first, which leaves one.
    for (CharacterData* choice : {scout, sheriff, sheriff}) CharactersController::SelectCharacter(choice);
    EXPECT_EQ(selections, 1);
    InitControllers();
    EXPECT_TRUE(sheriff->IsSelected());

    std::vector<std::ptrdiff_t> looks;
    for (int purchase = 0; purchase < 11; ++purchase) {
        // The look is noted before each purchase, so entry n belongs to upgrade n. The pointer
        // difference is the index in stages: upgrades 0 to 2 show look 0, 3 to 6 look 1, and 7 to
        // 10 look 2.
        looks.push_back(&scout->GetCurrentStage() - scout->stages.data());
        scout->UpgradeCharacter();
    }
    EXPECT_THAT(looks, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2));
}

TEST(KeyPowers, GivesTheLastKeyAtOrBelowANumberOrElseTheFirst) {
    KeyPowers keys;
    // Added out of order on purpose of the lookup: 4 comes before 1, the second 4 replaces 40 with
    // 41, and the entry marked kNoKeyUpgrade must never surface.
    for (const auto& [number, power] : {std::pair{4, 40}, {kNoKeyUpgrade, 99}, {1, 10}, {4, 41}})
        keys.Add(number, power);
    // 0 lies below the first key and still gets its power, 3 falls back to key 1, and 9 to key 4.
    for (const auto& [number, power] : {std::pair{0, 10}, {1, 10}, {3, 10}, {4, 41}, {9, 41}}) {
        EXPECT_EQ(keys.At(number), power) << number;
    }
}
