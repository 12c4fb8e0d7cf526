#pragma once

#include <string_view>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/motion/motion.h"

// A toast within a screen: a line of text, or an icon with a short text, that fades in and out in real time. A new
// show replaces the one in progress.
//
//     toast->SetContent("You need more Coins").ShowStatic();
class LockbarNotify : public Component {
public:
    Ref<Text> content;
    Ref<Text> iconContent;
    Ref<Object> icon;  // holds the icon and `iconContent`
    Ref<Image> background;
    float distanceMove = 2.0f;  // world units, which are pixels on an overlay canvas
    float time = 1.0f;          // seconds of fading in
    float timeOut = 0.5f;       // seconds of fading out

    LockbarNotify& SetContent(std::string_view text, float timeMove = 0.5f, bool showWithIcon = false,
                              std::string_view iconText = {});
    // Its local position.
    LockbarNotify& SetOriginPos(float x, float y);

    // In place.
    LockbarNotify& ShowStatic();
    // Drifting upwards from where it is, so place it first.
    LockbarNotify& Show();

private:
    void Appear();
    void Reset();
    void After(float seconds, void (LockbarNotify::*step)());
    void FadeAway();
    void DriftAway();
    void Deactivate() { SetActive(false); }
    Motion Rise(float distance, float seconds);
    Routine Fade(bool isFadingIn, float seconds);
    void SetAlpha(float alpha);

    Motion moveTweener1;
    Motion moveTweener2;
    Motion delay;
};
