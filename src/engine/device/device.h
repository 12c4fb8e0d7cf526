#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Vibrator;

// The bridge to the machine that the game runs on: its vibrator, the activity that hosts the game, its browser and
// its figures. The one in force is a DesktopDevice unless it has been replaced; a test derives from that and
// overrides what it wants to watch. Main thread only.
class Device {
public:
    static constexpr int kNeverSleep = -1;

    virtual ~Device() = default;

    static Device& Current();
    static void Replace(std::unique_ptr<Device> device);

    // Null on a device without one.
    virtual Vibrator* GetVibrator() = 0;

    // The platform's API level, which decides what the vibrator understands.
    virtual int ApiLevel() const = 0;

    // Sends the application to the background, where it loses focus.
    virtual void MoveTaskToBack(bool nonRoot) = 0;

    // Opens an http or https address in the browser. Anything else is refused with an error in the log.
    bool OpenLink(const std::string& url);

    // kNeverSleep keeps the screen on; any other value leaves it to the system's own setting.
    virtual void SetSleepTimeout(int seconds) = 0;

    virtual int SystemMemoryMegabytes() const = 0;
    virtual std::int64_t MemoryInUseBytes() const = 0;  // by this process
    virtual int ProcessorCount() const = 0;
    virtual double ProcessorSecondsUsed() const = 0;  // by all processes together, since some fixed moment

    // Whether a network is connected. Nothing is sent to find out.
    virtual bool IsInternetReachable() const = 0;

protected:
    virtual bool OpenInBrowser(const std::string& url) = 0;
};
