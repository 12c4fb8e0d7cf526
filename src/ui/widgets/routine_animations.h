#pragma once

// Plain linear animations that run as routines on scaled time, and so end when their object is deactivated.

#include "engine/canvas/graphics/image.h"

// Fades an image in or out.
class IEFadeImage : public Component {
public:
    Ref<Image> img;

    void FadeIn(float duration, Callback<> callback = {});
    void FadeOut(float delayTime, float duration, Callback<> callback = {});

private:
    Routine Fade(float from, float to, float delayTime, float duration, Callback<> callback);
};

// Scales its object on request, or by itself whenever it is enabled.
class IEScaleTo : public Component {
public:
    enum class ScaleType { None, ZoomIn, ZoomOut, Flicker };

    bool autoRun = false;
    bool loop = false;
    ScaleType scaleType = ScaleType::None;  // Flicker goes there and back, with no delay
    Vector3 scaleFrom = kZero;
    Vector3 scaleTo = kOne;
    float duration = 0.0f;  // seconds
    float startDelay = 0.0f;

    void ScaleTo(Vector3 from, Vector3 to, float time, float delayTime = 0.0f, Callback<> callback = {});
    // From nothing to the full size, and back.
    void ZoomIn(float time, float delayTime = 0.0f, Callback<> callback = {});
    void ZoomOut(float time, float delayTime = 0.0f, Callback<> callback = {});

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Scale(Vector3 from, Vector3 to, float time, float delayTime, Callback<> callback);
    Routine AutoRun();
};
