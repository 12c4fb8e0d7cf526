#pragma once

#include "engine/device/device.h"

// A desktop computer: the current gamepad rumbles for the vibrator, and going to the background minimises the
// window. With no window, as in tests and under the driver, a link is only logged and going to the background is a
// loss of focus that is regained at once.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    Vibrator* GetVibrator() override;
    int ApiLevel() const override;
    void MoveTaskToBack(bool nonRoot) override;
    void SetSleepTimeout(int seconds) override;
    int SystemMemoryMegabytes() const override;
    std::int64_t MemoryInUseBytes() const override;
    int ProcessorCount() const override;
    double ProcessorSecondsUsed() const override;
    bool IsInternetReachable() const override;

protected:
    bool OpenInBrowser(const std::string& url) override;

private:
    std::unique_ptr<Vibrator> vibrator;
};
