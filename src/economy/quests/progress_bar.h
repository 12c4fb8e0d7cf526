#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text.h"

namespace Nimbrel {

// Eases a slider towards a percentage.
class ProgressBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> progressText;       // optional
    bool showPercentage = false;  // puts "%" after the number

    // Sets the slider's maximum, and empties the bar.
    void SetMaxValue(int max);
    void SetProgress(int percent);

    void OnFrame() override;

private:
    float _currentVal = 0.0f;  // the slider's target, from 0 to 1
};

}  // namespace Nimbrel
