/*
 * Checks how a stat turns its base and modifiers into a value, first on IntStat and FloatStat
 * alone, then through the handlers of PlayerStatManager. Both stat types get the same modifiers,
 * so a row fixes the order of application and the rounding of each.
 */
#include <gmock/gmock.h>

#include "gear/stats/player_stat_manager.h"
#include "gear/stats/stat_event.h"

using enum StatModType;
using Gear_Data::StatValueParam;

namespace {

TEST(Stat, AppliesModifiersByOrderAndSumsOnlyNeighbouringPercentages) {
    struct Case {
        int base;
        std::vector<StatModifier> modifiers;
        int whole;
        float exact;
    };
    // First row: 100 + 10 is 110, times 1 + 0.1 + 0.2 is 143, times 1.5 is 214.5. In the second
    // the multiplier stands between the percentages, so they multiply: 1.1 * 1.5 * 1.2. Whole
    // values round up, 9.5 to 10.
    const Case cases[] = {
        {100, {{0.5f, PercentMult}, {0.1f, PercentAdd}, {10.0f, Flat}, {0.2f, PercentAdd}}, 215, 214.5f},
        {100, {{0.1f, PercentAdd, 0}, {0.2f, PercentAdd, 2}, {0.5f, PercentMult, 1}}, 199, 198.0f},
        {10, {{-0.05f, PercentAdd}}, 10, 9.5f},
        {1, {{0.23456f, Flat}}, 2, 1.2346f},
    };
    for (const Case& test : cases) {
        IntStat whole(test.base);
        FloatStat exact(static_cast<float>(test.base));
        for (const StatModifier& modifier : test.modifiers) {
            whole.AddModifier(modifier);
            exact.AddModifier(modifier);
        }
        EXPECT_EQ(whole.Value(), test.whole);
        EXPECT_EQ(exact.Value(), test.exact);
    }
}

TEST(Stat, FollowsChangesAndRemovesByIdentity) {
    const StatModifier bonus(10.0f, Flat);
    const StatModifier twin = bonus.Clone();
    IntStat stat;
    stat.AddModifier(bonus);
    stat.AddModifier(bonus);
    const IntStat copy = stat;
    EXPECT_EQ(stat.Value(), 20);

    // The twin has equal numbers but was never added; removing bonus takes out one of its two
    // entries.
    EXPECT_FALSE(stat.RemoveModifier(twin));
    EXPECT_TRUE(stat.RemoveModifier(bonus));
    EXPECT_EQ(stat.Value(), 10);
    stat.SetBaseValue(50, false);
    EXPECT_EQ(stat.Value(), 60);
    EXPECT_EQ(copy.Value(), 20);
}

TEST(PlayerStatManager, EachKindOfHandlerStartsAndEndsItsBonus) {
    auto& stats = Object::Create("Stats").AddComponent<PlayerStatManager>();
    const StatModifier bonus(2.9f, Flat);
    for (const bool isAdd : {true, false}) {
        const StatValueParam param{&bonus, isAdd};
        stats.AddCritDamage(param);
        stats.AddBounce(param);
        stats.AddHpPassive(param);
        // Crit damage starts from 0.5, and bounce drops the fraction of 2.9.
        EXPECT_EQ(stats.CritDamage(), isAdd ? 3.4f : 0.5f);
        EXPECT_EQ(stats.Bounce(), isAdd ? 2 : 0);
        EXPECT_EQ(stats.HpPassive(), isAdd ? 2.9f : 0.0f);
    }
}

}  // namespace
