/*
 * Tests the skill table and the button that sets a skill off. Pieces are claimed into a skill and
 * spent on ranks, and the table saves rank and pieces side by side, one place for each skill. The
 * button reads the table when it is initialized, so a skill added later shows only after another
 * Initialize.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "gear/registry/game_resources.h"
#include "gear/skills/skill_system.h"
#include "gear/skills/skill_system_data.h"
#include "support/frames.h"

namespace {

class SkillsTest : public testing::Test {
protected:
    SkillSystemData& table = GameResources::Instance().GetSkillSystemData();
    ItemSkillData& regeneration = *table.AllSkills.at(0);
    ItemSkillData& unstoppable = *table.AllSkills.at(1);
};

TEST_F(SkillsTest, PiecesBuyRanksAndSurviveTheSavedForm) {
    // The first rank costs 10 of the 35 pieces, which leaves 25 towards the 20 of the next. The
    // second leaves 5, the number found in the saved text.
    unstoppable.Claim(35);
    unstoppable.Upgrade();
    EXPECT_EQ(unstoppable.GetAmountDescription(), "25/20");
    unstoppable.Upgrade();
    EXPECT_EQ(unstoppable.GetAmountDescription(), "Max");
    EXPECT_EQ(unstoppable.PieceNeedToUpgrade(), 100);
    unstoppable.ApplyTo();

    const std::string saved = table.SaveToJson();
    EXPECT_EQ(saved, R"({"ssi":3002,"x10":10,"r":[0,2,0],"a":[0,5,0],"isNew":[false,true,false]})");
    table.LoadFromJson("");
    EXPECT_FALSE(unstoppable.IsOwn() || table.HasSkill());
    table.LoadFromJson(saved);
    EXPECT_EQ(table.SaveToJson(), saved);
}

TEST_F(SkillsTest, DescriptionsShowTheNumbersOfThisRankAndTheNext) {
    EXPECT_EQ(regeneration.GetDescription(false), "Heals 1% every 1 s for 10 s. Cooldown: 60 s.");
    // Passing true adds the next rank's number in brackets behind the present one.
    EXPECT_EQ(unstoppable.GetDescription(true),
              "Take no damage for 4<color=green>(5)</color> s. Cooldown: 45<color=green>(40)</color> s.");
}

TEST_F(SkillsTest, EveryTenthPackIsTheLargeOne) {
    for (int roll = 1; roll < 10; ++roll) table.ClaimReward(regeneration, 1);
    // Asking for the size does not move the counter, only claiming does. After nine claims the
    // tenth pack is due however often it is asked for, and claiming it starts the count of ten
    // again.
    for (int asked = 0; asked < 20; ++asked) EXPECT_EQ(table.GetRewardCount(), 10);
    table.ClaimReward(regeneration, 10);
    EXPECT_EQ(table.Getx10In(), 10);
    // Nine packs of one piece and one of ten.
    EXPECT_EQ(regeneration.Amount(), 19);
}

TEST_F(SkillsTest, TheButtonShowsOnlyWithASkillAndCoolsDownOncePressed) {
    const auto part = [](const char* name) -> Object& { return Object::Create<RectTransform>(name); };
    auto& button = part("Skill").AddComponent<SkillSystem>();
    button.activeSkillButton = part("Button").AddComponent<Button>();
    button.skillIcon = part("Icon").AddComponent<Image>();
    button.cooldownProgress = part("Fill").AddComponent<Image>();
    button.passiveRotate = part("Ring");
    // The parts have to be assigned before this call. With no skill in the table the button hides
    // itself.
    button.Initialize();
    EXPECT_FALSE(button.GetObject().IsActiveSelf());

    table.AddSkill(&unstoppable);
    button.Initialize();
    RunFrames();
    button.activeSkillButton->onClick();
    button.UpdateCooldown();
    EXPECT_FALSE(button.activeSkillButton->IsInteractable());
    // One frame of the 45 s cooldown has passed, so the fill is just short of full.
    EXPECT_NEAR(button.cooldownProgress->FillAmount(), 1.0f - kTestFrame / 45.0f, 1e-5f);
}

}  // namespace
