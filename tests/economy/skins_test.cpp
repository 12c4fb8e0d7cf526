/*
 * Checks that skins are unlocked, selected and kept over a restart, and that offers hide once
 * their skin is owned. Start initializes the save, fills the databases and hands them to a new
 * SkinController, whose handler points into the fixture. Restart saves, drops the scene and the
 * loaded save, and runs Start again, so whatever is still known afterwards came from the save.
 */
#include <gtest/gtest.h>

#include "core/save/save_controller.h"
#include "core/skins/skin_controller.h"
#include "economy/rewards/skin_reward.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

using namespace Corvane;

namespace {

// Empty types of their own, because the selected skin is looked up by the typeid of its database.
struct Hats : GenericSkinDatabase<AbstractSkinData> {};
struct Boots : GenericSkinDatabase<AbstractSkinData> {};
struct Capes : GenericSkinDatabase<AbstractSkinData> {};

class Skins : public testing::Test {
protected:
    Skins() { Start(); }

    void Start() {
        SaveController::Init();
        hats = FromJson<Hats>(R"({"skins": [{"id": "cap"}, {"id": "crown"}]})");
        boots = FromJson<Boots>(R"({"skins": [{"id": "sandals"}, {"id": "spurs"}]})");
        skins = Object::Create("Skins").AddComponent<SkinController>();
        // Capes is never filled and stands in the middle on purpose for these checks: an empty
        // database must not keep the one after it from getting its first skin. The providers have
        // to be set before Init.
        skins->handler.skinProviders = {&hats, &capes, &boots};
        skins->Init();
    }

    // The save is not forced, so only what has marked it survives.
    void Restart() {
        SaveController::Save(false, false);
        Scene::Clear();
        SaveController::UnloadStatic();
        Start();
    }

    static SkinReward& Offer(std::string id, bool disables) {
        auto& reward = Object::Create("Offer").AddComponent<SkinReward>();
        reward.skinID = std::move(id);
        reward.disableIfSkinIsUnlocked = disables;
        return reward;
    }

    Hats hats;
    Boots boots;
    Capes capes;
    Ref<SkinController> skins;
};

}  // namespace

TEST_F(Skins, StartWithTheFirstOfEachDatabaseAndSurviveARestart) {
    EXPECT_TRUE(skins->IsSkinUnlocked("cap") && skins->IsSkinSelected("cap") && skins->IsSkinSelected("sandals"));
    EXPECT_EQ(skins->GetSelectedSkin(typeid(Capes)), nullptr);
    Restart();

    // Applying the reward both unlocks and selects the skin, and the unforced save in Restart
    // shows that it marks the save as changed.
    Offer("crown", false).ApplyReward();
    Restart();
    EXPECT_EQ(skins->GetSelectedSkin(typeid(Hats))->ID(), "crown");
    EXPECT_EQ(skins->GetSelectedSkin(typeid(Boots))->ID(), "sandals");
    EXPECT_FALSE(skins->IsSkinUnlocked("spurs"));

    // Selecting alone must mark the save too, and must not lock the skin that was selected before.
    skins->SelectSkin("cap");
    Restart();
    EXPECT_TRUE(skins->IsSkinSelected("cap") && skins->IsSkinUnlocked("crown"));
    EXPECT_FALSE(skins->IsSkinSelected("crown"));
}

TEST_F(Skins, AnOfferHidesOnlyForItsOwnSkinAndOnlyWhenAskedTo) {
    SkinReward& hiding = Offer("crown", true);
    SkinReward& staying = Offer("crown", false);
    SkinReward& other = Offer("spurs", true);
    // The offers exist before the unlock, so an active one has to react to it. It also selects the
    // crown, which the last check relies on.
    skins->UnlockSkin("crown");
    EXPECT_TRUE(hiding.CheckDisableState() && !hiding.GetObject().IsActiveSelf());
    EXPECT_TRUE(!staying.CheckDisableState() && staying.GetObject().IsActiveSelf());
    EXPECT_TRUE(!other.CheckDisableState() && other.GetObject().IsActiveSelf());

    const LogCapture log;
    // An unknown id is logged and leaves the selection as it was.
    Offer("wig", true).ApplyReward();
    EXPECT_TRUE(log.Has("There are no skin with id:'wig'"));
    EXPECT_TRUE(skins->IsSkinSelected("crown"));
}
