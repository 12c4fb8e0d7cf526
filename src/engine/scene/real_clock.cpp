/*
 * Gives seconds from either the system or a counter moved by hand. Simulate switches Now and
 * BootId over together, and nothing here switches them back.
 */
#include "engine/scene/real_clock.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

namespace {

bool isSimulated = false;
double simulatedSeconds = 0.0;

double SystemSeconds() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    // This clock also counts time asleep; steady_clock below is the fallback where it is missing
    // or fails.
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string SystemBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    // If the file cannot be read, the id stays empty.
    std::getline(file, id);
    return id;
}

}  // namespace

double RealClock::Now() {
    return isSimulated ? simulatedSeconds : SystemSeconds();
}

// A simulated clock starts at 0 in every process, so each is a machine of its own.
const std::string& RealClock::BootId() {
    static const std::string system = SystemBootId();
    static const std::string simulated = fmt::format("simulated {}", getpid());
    return isSimulated ? simulated : system;
}

void RealClock::Simulate() {
    isSimulated = true;
}

bool RealClock::IsSimulated() {
    return isSimulated;
}

void RealClock::Pass(double seconds) {
    // Other lengths are dropped, so simulated time never runs backwards or turns into NaN.
    if (isSimulated && std::isfinite(seconds) && seconds > 0.0) simulatedSeconds += seconds;
}
