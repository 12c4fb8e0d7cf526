#pragma once

#include <vector>

#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/curve.h"

namespace GameSystem::Common::UI {

// Looks at the main camera's aspect ratio now and then, and adapts something when that has changed.
class AspectAdapter : public Component {
public:
    float updateRate = 1.0f;  // seconds between looks

    void OnDisable() override { watch.Stop(); }

protected:
    void StartWatching() { watch = StartRoutine(Watch()); }
    void AdaptIfChanged();
    virtual void Adapt(float aspect) = 0;

private:
    Routine Watch();

    float currentAspect = 0.0f;
    RoutineHandle watch;
};

// Has a canvas scaler match the width or the height according to a curve over the aspect ratio.
class AutoCanvasScaler : public AspectAdapter {
public:
    Ref<CanvasScaler> canvasScaler;
    AnimationCurve curve = AnimationCurve::Linear(1.33f, 0.0f, 2.0f, 1.0f);

    void OnEnable() override { StartWatching(); }

private:
    void Adapt(float aspect) override { canvasScaler->SetMatchWidthOrHeight(curve.Evaluate(aspect)); }
};

// Gives its rectangle the first of several placings whose range holds the aspect ratio.
class AutoRectTransform : public AspectAdapter {
public:
    struct RectTransformCustom {
        Vector2 aspectRatioRange{0.0f};  // from x to y, both included
        Vector2 anchorMin{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 anchoredPosition{0.0f};
        Vector2 sizeDelta{0.0f};
        Vector2 pivot{0.5f};
    };

    bool autoRect = true;  // otherwise it fits only when it is enabled
    std::vector<RectTransformCustom> customs;

    // For its builder: appends the present placing, whose range is still to be set.
    RectTransformCustom& Add();

    void OnEnable() override;

private:
    void Adapt(float aspect) override;
};

}  // namespace GameSystem::Common::UI
