#pragma once

#include "engine/scene/component.h"

class TrailRenderer;

// Switches the trail on its object off and on, so that a pooled object draws no streak from where it last was.
class HideTrail : public Component {
public:
    void Hide();
    // The trail comes back at the end of the next frame, when the object has been placed.
    void Show();

    void OnCreate() override { Init(); }

private:
    void Init();
    Routine ShowLater();

    Ref<TrailRenderer> trail;
    float time = 0.0f;  // the trail's own length, in seconds
    bool isInit = false;
};
