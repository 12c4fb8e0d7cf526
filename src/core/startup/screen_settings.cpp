#include "core/startup/screen_settings.h"

#include "engine/device/device.h"
#include "engine/scene/screen.h"

namespace Corvane {

void ScreenSettings::CreateComponent() {
    Device::Current().SetSleepTimeout(sleepTimeout);

    const Screen::RefreshRate refresh = Screen::GetRefreshRate();
    const bool followsDisplay = setFrameRateAutomatically && refresh.numerator != 0 && refresh.denominator != 0;
    Screen::SetTargetFrameRate(followsDisplay ? refresh.numerator / refresh.denominator
                                              : static_cast<int>(defaultFrameRate));
}

}  // namespace Corvane
