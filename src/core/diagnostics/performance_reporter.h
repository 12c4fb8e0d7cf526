#pragma once

#include <optional>

#include "core/singletons/singleton.h"

namespace Halvek {

// How much memory the game has taken since the reporter was made. Intervals are in real seconds.
class RAMReporter {
public:
    explicit RAMReporter(float updateInterval);

    static std::int64_t SystemUsedByte();
    std::int64_t RealtimeUsedByte() const { return SystemUsedByte() - memoryBegin; }
    // Worked out at most once in an interval.
    const std::string& RealtimeUsedString();

    static std::string FormatBytes(std::int64_t bytes);

private:
    float interval;
    std::int64_t memoryBegin;
    double nextUpdate = 0.0;
    std::string text;
};

// How busy the device's processors are.
class CPUReporter {
public:
    explicit CPUReporter(float updateInterval);

    // From 0 to 100, worked out at most once in an interval.
    double UsedPercent();
    std::string UsedString() { return fmt::format("{:.1f} %", UsedPercent()); }

private:
    float interval;
    double lastUpdate;
    double lastSecondsUsed;
    double percent = 0.0;
};

// Holds the two reporters, from Initialize on.
class PerformanceReporter : public Singleton<PerformanceReporter> {
public:
    std::optional<RAMReporter> ram;
    std::optional<CPUReporter> cpu;

    void Initialize() override;

protected:
    void OnDispose() override;
};

}  // namespace Halvek
