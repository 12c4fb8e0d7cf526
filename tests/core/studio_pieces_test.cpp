/*
 * Checks three separate pieces: the screen transition with its two callbacks, the settings that
 * act as they are read from JSON, and the builder of tracking parameters.
 */
#include <gmock/gmock.h>

#include "content/widgets/widgets.h"
#include "core/analytics/ads_config.h"
#include "core/analytics/tracking.h"
#include "core/authoring/core_settings.h"
#include "core/authoring/field_attributes.h"
#include "core/authoring/layout_attributes.h"
#include "core/components/transition.h"
#include "core/startup/bootstrap.h"
#include "engine/scene/screen.h"
#include "gear/stats/logo_scene.h"
#include "support/frames.h"

using namespace Halvek;
using testing::ElementsAre;
using testing::Pair;

TEST(Transition, CoversThenClearsAndIgnoresASecondStart) {
    widgets::RegisterTransitionCover();
    const Component& host = Object::Create("Host").GetTransform();
    std::vector<float> alphas;
    // Reads the cover's alpha at the moment of the callback: 1 when the screen is covered, 0 when
    // it is clear again.
    const auto note = Unowned([&] { alphas.push_back(Transition::Instance()->background->Alpha()); });

    // The second round shows that a finished transition can be started again; only a start during
    // a running one is ignored, or each alpha would be noted twice.
    for (int round = 0; round < 2; ++round) {
        alphas.clear();
        VeskBehaviorExtension::DoTransition(host, note, note, 0.5f, 0.5f);
        VeskBehaviorExtension::DoTransition(host, note, note);
        RunSeconds(0.7f);
        EXPECT_THAT(alphas, ElementsAre());
        RunSeconds(0.7f);
        EXPECT_THAT(alphas, ElementsAre(1.0f));
        RunSeconds(0.4f);
        EXPECT_THAT(alphas, ElementsAre(1.0f, 0.0f));
        EXPECT_FALSE(Transition::Instance()->GetObject().IsActiveSelf());
    }
}

TEST(Bootstrap, TakesEffectWhenItIsRead) {
    // The result is dropped on purpose, as reading alone applies the settings. Logging is on
    // unless the record says otherwise.
    FromJson<Bootstrap>(R"({"targetFPS": 30})");
    EXPECT_TRUE(Logs::IsEnable());
    FromJson<Bootstrap>(R"({"useTargetFPS": false, "logEnable": false})");
    EXPECT_FALSE(Logs::IsEnable());
    // With useTargetFPS off the frame rate is left alone, so the 30 of the first read still
    // stands.
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST(ParameterBuilder, KeepsTheFirstValueOfAName) {
    // The float must come out in its short form, "0.1", and not with the digits of its nearest
    // binary value.
    auto builder = Tracking::ParameterBuilder::Create("a", 1).Add("a", 2).Add("b", "text").Add("c", 0.1f);
    EXPECT_THAT(builder.BuildDictString(), ElementsAre(Pair("a", "1"), Pair("b", "text"), Pair("c", "0.1")));
}
