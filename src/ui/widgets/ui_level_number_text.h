#pragma once

#include "engine/canvas/text/text.h"
#include "ui/widgets/ui_animations.h"

namespace Corvane {

// A level caption on a Text's object that any code can pop in and out. The one created last is the one meant.
class UILevelNumberText : public Component {
public:
    UIScaleAnimation uIScalableObject;

    static void Show(bool immediately = false);
    static void Hide(bool immediately = false);
    static bool IsDisplayed() { return isDisplayed; }

    UIScaleAnimation& UIScalableObject() { return uIScalableObject; }

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<UILevelNumberText> instance;
    static inline Ref<Text> levelNumberText;
    static inline bool isDisplayed = false;
};

}  // namespace Corvane
