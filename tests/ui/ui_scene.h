#pragma once

#include <gtest/gtest.h>

#include "content/widgets/widgets.h"
#include "drive/driver.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/tweens.h"

// A camera, the tween engine and the main canvas, with a driver to tap it.
class UIScene : public testing::Test {
protected:
    UIScene() {
        StartTweenEngine();
        Object::Create("Camera").AddComponent<Camera>();
        Scene::Wire([this] { ui = widgets::MainCanvas(); });
    }

    static bool CanTap(const Component& control) { return CanvasQueries::TapPoint(control.GetObject()).has_value(); }

    // A listener that counts its calls.
    static Callback<> Counting(int& calls) {
        return Unowned([&calls] { ++calls; });
    }

    Ref<Corvane::UIController> ui;
    Drive::Driver driver;
};
