/*
 * Plays short runs and checks what each ability does to the player and the enemies, how abilities
 * are offered between rooms, and that the end of a run clears them away. Most tests go through
 * StartRun, which sets the bought levels before the level begins, and then apply abilities
 * directly through the manager. Expected damage, healing and durations are read from the level in
 * force, so new balance values do not break the tests.
 */
#include <gmock/gmock.h>

#include <set>

#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/effects/storm_ability.h"
#include "player/abilities/in_game_ability.h"
#include "player/abilities/offer/ability_card_ui.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/guns/mini_gun_behavior.h"
#include "run/game_controller.h"
#include "run/pages/leave_run.h"
#include "support/frames.h"
#include "support/level_fixture.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using testing::ElementsAre;

namespace {

const RoomMap kRoom{". p . p", ". . . .", ". . . .", ". . . .", ". . . .", ". . . ."};

AbilityManager& Manager() {
    return *AbilityManager::Instance;
}

const Abilities& LevelOf(AbilityName type) {
    return *Manager().Get(type).LevelInForce();
}

// Every ability is at level 2, and the gun holds its fire.
void StartRun(const std::vector<RoomMap>& rooms = {kRoom}) {
    // The menu has to come first, since the manager is used right after it. Holding fire at the
    // end keeps the gun from wounding enemies, so that each wound a test counts comes from an
    // ability or from the test itself.
    StartMenu();
    Manager().UnlockAllAbilitiesFirstTime();
    for (AbilityData& ability : Manager().abilities) ability.SetBoughtLevels(2);
    StartLevel(rooms);
    Player().OnAttackButtonStatusChanged(false);
}

float Wounds(const IHealth& health) {
    return health.MaxHealth() - health.CurrentHealth();
}

// Returns the weapon's own list, not a copy. The cast throws if the player holds another kind of
// gun.
std::vector<float>& Streams() {
    return dynamic_cast<MiniGunBehavior&>(*Player().Weapon()).bulletStreamAngles;
}

bool IsPlayerSeeThrough() {
    return Player().Graphics()->meshRenderer->SharedMaterial() == Player().Invisiblechar;
}

// The refresh button appears once the cards can be chosen. The function returns a value, so it
// cannot use ASSERT_TRUE; after a timeout the test goes on with whatever cards there are.
std::vector<AbilityCardUI*> AwaitCards() {
    EXPECT_TRUE(RunUntil([] { return AbilitySlotMachineUI::Instance->RefreshButton->IsActiveSelf(); }));
    return Scene::FindComponents<AbilityCardUI>();
}

std::vector<AbilityCardUI*> ReachOffer() {
    // A second room is needed, because the offer comes on the way from one room to the next.
    StartRun({kRoom, kRoom});
    KillAllEnemies();
    LevelSystem::LevelController::OnPlayerExitLevel();
    return AwaitCards();
}

TEST(AbilityManager, ClampsStoredPurchasesAndUnlocksOnlyWhatIsMissing) {
    // Stored values are held to their range: -4 leaves the ability locked and 99 becomes 5.
    // Unlocking then raises the locked ones to 1 and keeps the 5 and the 2.
    Preferences::SetInt("Ability_0_Purchase", -4);
    Preferences::SetInt("Ability_1_Purchase", 99);
    Preferences::SetInt("Ability_3_Purchase", 2);
    StartMenu();
    EXPECT_TRUE(Manager().abilities[0].IsLocked);
    Manager().UnlockAllAbilitiesFirstTime();

    std::vector<int> bought;
    for (const AbilityData& ability : Manager().abilities) bought.push_back(ability.CurrentBuy);
    EXPECT_THAT(bought, ElementsAre(1, 5, 1, 2, 1, 1, 1, 1, 1));
    EXPECT_EQ(Preferences::GetInt("AbilityUnlock"), 1);
}

TEST(Abilities, ShieldTakesTwoHitsAndHealthHeals) {
    StartRun();
    Manager().ApplyAbility(AbilityName::Shield);
    // At level 2 the shield takes two hits whole, so only the third of the three hits of 90
    // wounds.
    for (const float wounds : {0.0f, 0.0f, 90.0f}) {
        Player().TakeDamage(90.0f);
        EXPECT_EQ(Wounds(Player()), wounds);
    }
    Manager().ApplyAbility(AbilityName::Health);
    EXPECT_EQ(Wounds(Player()), 90.0f - LevelOf(AbilityName::Health).Range);
}

class Zones : public testing::TestWithParam<AbilityName> {};

TEST_P(Zones, HurtOnlyWhatIsInsideAtEveryStepAndDoNotStack) {
    StartRun();
    // Freezing keeps both enemies where they are, one moved into the zone and one left outside it.
    Manager().ApplyAbility(AbilityName::Freeze);
    Manager().ApplyAbility(GetParam());
    Manager().ApplyAbility(GetParam());
    Enemy(0).GetTransform().SetPosition(Player().GetTransform().Position() + kForward * 2.0f);
    RunSeconds(0.4f);

    const float damage = LevelOf(GetParam()).Damage;
    // About 19 hits land in 0.4 s. A second zone on top of the first would give about 38, far
    // beyond the tolerance of two hits.
    EXPECT_NEAR(Wounds(Enemy(0)), damage * 19.0f, damage * 2.0f);
    EXPECT_EQ(Wounds(Enemy(1)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Abilities, Zones,
                         testing::Values(AbilityName::FireZone, AbilityName::Electriczone, AbilityName::Poisonzone));

TEST(Abilities, FuryShotsAddTwoStreamsForEachLevel) {
    StartRun();
    Manager().ApplyAbility(AbilityName::Furyshots);
    // Level 2 adds two streams for each level, so four stand beside the gun's own at 0, which
    // comes last in the list.
    EXPECT_THAT(Streams(), ElementsAre(-30.0f, -15.0f, 15.0f, 30.0f, 0.0f));
}

TEST(Abilities, StormsFallOnEnemiesStrikeAndBlowOver) {
    StartRun();
    Manager().ApplyAbility(AbilityName::Freeze);
    Manager().ApplyAbility(AbilityName::Storm);
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<StormAbility>() != nullptr; }, 1.0f));
    // Kept as a Ref to the first storm, since three more appear later and a new search could find
    // another one.
    const Ref<StormAbility> first = *Scene::FindComponent<StormAbility>();
    const auto opacity = [&first] { return first->cloud->Properties().GetFloat(ShaderProperty::kAlpha); };
    EXPECT_LT(opacity(), 0.05f) << "high in the sky, near the camera, it would hide the room";

    ASSERT_TRUE(RunUntil([] { return Wounds(Enemy(0)) > 0.0f; }, 2.2f));
    RunSeconds(0.2f);
    // Exact equality: 0.2 s after the first wound the enemy has taken one strike and no second
    // one.
    EXPECT_EQ(Wounds(Enemy(0)), LevelOf(AbilityName::Storm).Damage);
    EXPECT_EQ(Scene::FindComponents<StormAbility>().size(), 4U);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(opacity(), 1.0f) << "landed";
    EXPECT_TRUE(RunUntil([] { return !Scene::FindComponent<StormAbility>(); }, 5.0f));
}

class Respites : public testing::TestWithParam<AbilityName> {};

TEST_P(Respites, HoldEnemiesOffAndEndWithoutHealingOrRevivingThem) {
    StartRun();
    Manager().ApplyAbility(GetParam());
    // Each ability shows only its own sign: a see-through player for one, the freeze effect on the
    // enemy for the other.
    EXPECT_EQ(IsPlayerSeeThrough(), GetParam() == AbilityName::Invisible);
    EXPECT_EQ(Enemy(0).FreezEffect->IsActiveSelf(), GetParam() == AbilityName::Freeze);
    // One enemy is wounded and one killed while the ability lasts, because its end must restore
    // how they act without resetting their health.
    Enemy(0).TakeDamage(5.0f, kZero, kForward);
    Enemy(1).TakeDamage(9999.0f, kZero, kForward);

    // For these abilities Range is a time in seconds, whereas for Health it is the amount healed.
    RunSeconds(LevelOf(GetParam()).Range + 0.1f);
    EXPECT_EQ(Wounds(Player()), 0.0f);
    EXPECT_EQ(Wounds(Enemy(0)), 5.0f);
    EXPECT_TRUE(Enemy(1).IsDead());
    EXPECT_FALSE(IsPlayerSeeThrough());
    EXPECT_FALSE(Enemy(0).FreezEffect->IsActiveSelf());
    // The enemies have to come back to the attack, which shows that they were only held off.
    EXPECT_TRUE(RunUntil([] { return Wounds(Player()) > 0.0f; }));
}

INSTANTIATE_TEST_SUITE_P(Abilities, Respites, testing::Values(AbilityName::Freeze, AbilityName::Invisible));

TEST(AbilityOffer, PausesTheRunAndGivesOneCard) {
    const std::vector<AbilityCardUI*> cards = ReachOffer();
    ASSERT_EQ(cards.size(), 3U);
    EXPECT_EQ(Time::Scale(), 0.0f);

    // The drawn cards are given two known abilities, so the result does not depend on the draw.
    cards[0]->Setup(Manager().Get(AbilityName::FireZone));
    cards[1]->Setup(Manager().Get(AbilityName::Shield));
    cards[0]->OnSelectClicked();
    // A second choice while the panel closes must have no effect.
    cards[1]->OnSelectClicked();
    RunSeconds(1.2f);
    EXPECT_TRUE(InGameAbility::instance->IsZone());
    EXPECT_FALSE(InGameAbility::instance->IsShield());
    EXPECT_FALSE(InGameAbility::instance->abilityPanelObject->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(Player().IsActive());
}

TEST(AbilityOffer, ShowsThreeDifferentCardsAndNoneThatIsUsedUp) {
    ReachOffer();
    AbilitySlotMachineUI& machine = *AbilitySlotMachineUI::Instance;
    // One draw could leave out the used-up ability by luck, so the check is repeated. FireZone is
    // selected again before each draw.
    for (int draw = 0; draw < 8; ++draw) {
        machine.OnAbilitySelected(Manager().Get(AbilityName::FireZone));
        machine.ShowCards();
        std::set<AbilityName> offered;
        for (const AbilityCardUI* card : AwaitCards()) offered.insert(card->data->AbilityType);
        EXPECT_EQ(offered.size(), 3U);
        EXPECT_FALSE(offered.contains(AbilityName::FireZone));
    }
}

enum class Ending { Completion, Replay, Exit };

class RunEnd : public testing::TestWithParam<Ending> {};

TEST_P(RunEnd, LeavesNoEffectBehind) {
    StartRun();
    for (const AbilityName type : EnumValues<AbilityName>()) Manager().ApplyAbility(type);
    RunSeconds(1.2f);
    // Shows that there is something to clear; without it the zero below would also pass if no
    // ability had worked.
    ASSERT_EQ(Manager().AbilitiesContainer->ChildCount(), 4);

    switch (GetParam()) {
        case Ending::Completion: LevelSystem::LevelController::OnPlayerExitLevel(); break;
        case Ending::Replay: GameController::OnReplayLevel(); break;
        case Ending::Exit: LeaveRun(0.1f); break;
    }
    // Longer than the 0.1 handed to LeaveRun, so that the exit is through as well.
    RunSeconds(0.3f);
    EXPECT_EQ(Manager().AbilitiesContainer->ChildCount(), 0);
    EXPECT_EQ(Scene::FindComponent<StormAbility>(), nullptr);
    // These flags are static and would otherwise carry over into the next run.
    EXPECT_FALSE(AbilityFlags::IsFreez || AbilityFlags::IsInvisible);
    // The remaining checks go through the player and its weapon, so they are made only for the
    // endings that go on with the run.
    if (GetParam() == Ending::Exit) return;
    EXPECT_THAT(Streams(), ElementsAre(0.0f));
    EXPECT_FALSE(IsPlayerSeeThrough());
}

INSTANTIATE_TEST_SUITE_P(Abilities, RunEnd, testing::Values(Ending::Completion, Ending::Replay, Ending::Exit));

}  // namespace
