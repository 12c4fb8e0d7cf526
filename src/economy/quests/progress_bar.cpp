/*
 * Updates the text at once but only sets a target for the slider, which OnFrame then approaches.
 */
#include "economy/quests/progress_bar.h"

#include "engine/scene/game_time.h"

namespace Nimbrel {

void ProgressBar::SetMaxValue(int max) {
    slider->SetMaxValue(static_cast<float>(max));
    SetProgress(0);
}

void ProgressBar::SetProgress(int percent) {
    _currentVal = static_cast<float>(percent) / 100.0f;
    if (progressText) progressText->SetText(std::to_string(percent) + (showPercentage ? "%" : ""));
}

void ProgressBar::OnFrame() {
    constexpr float kEasingPerSecond = 10.0f;
    // A frame of 0.02 seconds closes a fifth of the remaining gap.
    slider->SetValue(Lerp(slider->Value(), _currentVal, Time::Delta() * kEasingPerSecond));
}

}  // namespace Nimbrel
