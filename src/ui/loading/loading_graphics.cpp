/*
 * Listens to GameLoading only while enabled: each message replaces the text, and the finish starts
 * the fades, the last of which destroys the object.
 */
#include "ui/loading/loading_graphics.h"

#include "core/startup/game_loading.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "ui/ui_utils.h"

namespace Corvane {

namespace {

constexpr float kFadeTime = 0.5f;  // real seconds

}  // namespace

void LoadingGraphics::OnCreate() {
    GetObject().KeepAcrossScenes();
    UIUtils::MatchSize(*canvasScaler);
    loadingText->SetText("Loading..");
}

void LoadingGraphics::OnEnable() {
    GameLoading::OnLoading.Add(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished.Add(this, &LoadingGraphics::OnLoadingFinished);
}

void LoadingGraphics::OnDisable() {
    GameLoading::OnLoading.RemoveAll(this);
    GameLoading::OnLoadingFinished.RemoveAll(this);
}

void LoadingGraphics::OnLoading(float /*state*/, const std::string& message) {
    loadingText->SetText(message);
}

void LoadingGraphics::OnLoadingFinished() {
    // Unscaled, so a stopped or slowed game time does not hold the screen up.
    const TweenTiming fade(kFadeTime, 0.0f, /*unscaled=*/true);
    DOFade(loadingText, 0.0f, fade);
    if (artwork) DOFade(artwork, 0.0f, fade);
    // The fades share one timing, so the others are due to end along with this one. The
    // destruction hangs on the background because the artwork may be absent.
    DOFade(backgroundImage, 0.0f, fade).OnComplete({this, [this] { Destroy(GetObject()); }});
}

}  // namespace Corvane
