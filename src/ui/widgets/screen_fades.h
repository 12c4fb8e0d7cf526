#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"

// A white flash that holds, then swells and fades.
class WhiteFrameEffect : public Component {
public:
    Ref<Image> frame;
    float delayTime = 0.0f;  // real seconds at full strength
    float duration = 0.0f;   // seconds

    void Show(Callback<> onCompleted = {});
};

// A cover that fades in, stays for a fixed while, and fades out again.
class LoadingPage : public Component {
public:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Object> group;

    // The first is called once the screen is covered, the second once it is clear again.
    void RunLoading(Callback<> loading1Complete, Callback<> loading2Complete);
    void TestRunLoading() { RunLoading({}, {}); }
};
