/*
 * Measures memory and processor use as differences from stored readings: memory against the one
 * taken at construction, processor time against the last accepted sample. The memory text and the
 * processor percentage are kept and handed out again until the interval has passed.
 * PerformanceReporter makes both reporters in Initialize and drops them in OnDispose, so each
 * Initialize starts from new baselines.
 */
#include "core/diagnostics/performance_reporter.h"

#include "engine/device/device.h"
#include "engine/scene/game_time.h"
#include "engine/scene/maths.h"

namespace Halvek {

namespace {

constexpr float kUpdateInterval = 1.0f;  // seconds
constexpr double kKilobyte = 1024.0;
constexpr double kMegabyte = kKilobyte * kKilobyte;

}  // namespace

RAMReporter::RAMReporter(float updateInterval) : interval(updateInterval), memoryBegin(SystemUsedByte()) {}

std::int64_t RAMReporter::SystemUsedByte() {
    return Device::Current().MemoryInUseBytes();
}

const std::string& RAMReporter::RealtimeUsedString() {
    if (Time::PreciseUnscaledNow() >= nextUpdate) {
        nextUpdate = Time::PreciseUnscaledNow() + interval;
        text = FormatBytes(RealtimeUsedByte());
    }
    return text;
}

// A limit itself stays in the smaller unit: 1024 gives "1024 B", while 1536 gives "1.50 KB". A
// negative count, from memory falling below the baseline, is written in bytes.
std::string RAMReporter::FormatBytes(std::int64_t bytes) {
    const auto size = static_cast<double>(bytes);
    if (size <= kKilobyte) return fmt::format("{} B", bytes);
    if (size <= kMegabyte) return fmt::format("{:.2f} KB", size / kKilobyte);
    return fmt::format("{:.2f} MB", size / kMegabyte);
}

CPUReporter::CPUReporter(float updateInterval)
    : interval(updateInterval),
      lastUpdate(Time::PreciseUnscaledNow()),
      lastSecondsUsed(Device::Current().ProcessorSecondsUsed()) {}

double CPUReporter::UsedPercent() {
    // Over the time that has really passed, which is longer than the interval when nobody has asked for a while.
    const double elapsed = Time::PreciseUnscaledNow() - lastUpdate;
    // The second test keeps an interval of zero from leading to a division by zero.
    if (elapsed < interval || elapsed <= 0.0) return percent;

    const Device& device = Device::Current();
    const double secondsUsed = device.ProcessorSecondsUsed();
    // Half a processor second used over 1 real second on 4 processors gives 12.5.
    percent = Clamp((secondsUsed - lastSecondsUsed) * 100.0 / elapsed / device.ProcessorCount(), 0.0, 100.0);
    lastSecondsUsed = secondsUsed;
    lastUpdate = Time::PreciseUnscaledNow();
    return percent;
}

void PerformanceReporter::Initialize() {
    ram.emplace(kUpdateInterval);
    cpu.emplace(kUpdateInterval);
}

void PerformanceReporter::OnDispose() {
    ram.reset();
    cpu.reset();
}

}  // namespace Halvek
