#pragma once

#include "engine/scene/component.h"

class RectTransform;
class Text;

// A box in the top left corner that shows the frame rate, over everything and in every scene.
class TorvelFPSCounter : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FitScreen();
    void Show(double frameRate);

    Ref<RectTransform> box;
    Ref<Text> label;
    int screenLongSide = 0;  // pixels
    int frameCount = 0;
    float elapsedTime = 0.0f;  // seconds
};
