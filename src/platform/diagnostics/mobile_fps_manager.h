#pragma once

#include "engine/scene/object.h"

// Sets the frame-rate target and the quality level for the device, and lowers the target while the measured frame
// rate is poor. The first one lasts for the whole program; a later one destroys its own object.
class MobileFPSManager : public Component {
public:
    int targetFPS = 60;
    int fallbackFPS = 30;
    int minAcceptableFPS = 40;   // an average below this is poor
    float checkInterval = 5.0f;  // real seconds for each measurement
    int lowRamThreshold = 8000;  // megabytes; a device with more is high-end
    int lowQualityIndex = 2;
    int highQualityIndex = 0;

    static inline Ref<MobileFPSManager> Instance;

    void OnCreate() override;
    void OnFrame() override;

private:
    float timer = 0.0f;
    int frames = 0;
};
