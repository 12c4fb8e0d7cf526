/*
 * Follows three preference texts, lp, ivt and git, through SaveLoad. Load has to come before Save;
 * until then saving writes nothing, so an early save cannot replace a stored game with an empty
 * one.
 */
#include "gear/registry/save_load.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "gear/registry/game_resources.h"
#include "support/log_capture.h"

namespace {

TEST(SaveLoad, NothingIsWrittenBeforeLoadingAndAllThreeAfter) {
    SaveLoad::Save();
    EXPECT_FALSE(Preferences::HasKey("git"));

    Preferences::SetString("lp", R"({"cl":1,"oe":5})");
    SaveLoad::Load();
    // The oe of 5 yields 40 an hour, divided here into seconds.
    EXPECT_FLOAT_EQ(GameResources::ChipPerSecond(), 40.0f / 3600.0f);
    SaveLoad::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("lp"), R"({"cl":1,"oe":5,"cls":[false,false,false]})");
    EXPECT_EQ(Preferences::GetString("ivt"), R"({"i":[]})");
    EXPECT_EQ(Preferences::GetString("git"), R"({"i":[],"wsl":0,"ssl":0,"csl":0,"esl":0,"dll":0,"drl":0})");
    EXPECT_FALSE(Preferences::HasKey("git.unreadable"));
}

TEST(SaveLoad, AnUnreadableTextIsKeptBesideEarlierOnes) {
    const LogCapture log;
    Preferences::SetString("lp", "[1]");
    // One bad entry makes the whole text unreadable: the good entry before it is not taken over,
    // and ivt is saved as an empty list.
    Preferences::SetString("ivt", R"({"i":[{"i":1,"a":50},{"i":"x"}]})");
    Preferences::SetString("git", R"({"i":[{"i":20)");
    Preferences::SetString("git.unreadable", "earlier");
    SaveLoad::Load();
    SaveLoad::Save();

    EXPECT_EQ(log.warnings.size(), 3U);
    EXPECT_EQ(Preferences::GetString("lp.unreadable"), "[1]");
    EXPECT_EQ(Preferences::GetString("ivt.unreadable"), R"({"i":[{"i":1,"a":50},{"i":"x"}]})");
    EXPECT_EQ(Preferences::GetString("ivt"), R"({"i":[]})");
    EXPECT_EQ(Preferences::GetString("git.unreadable"), "earlier");
    // The plain name was already taken, so the text goes under the next number and the earlier
    // copy survives.
    EXPECT_EQ(Preferences::GetString("git.unreadable-2"), R"({"i":[{"i":20)");
}

}  // namespace
