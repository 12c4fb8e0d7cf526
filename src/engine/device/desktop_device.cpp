/*
 * Answers questions about the machine through SDL, the proc file system and POSIX calls, and owns
 * the vibrator that it hands out. The class caches none of the figures, so each call reads its
 * source again. The sleep setting and the opening of links first ask Application whether there is
 * a window.
 */
#include "engine/device/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "engine/device/application.h"
#include "engine/device/gamepad_vibrator.h"
#include "engine/scene/log.h"

namespace {

// The first level whose vibrator takes amplitudes, as a gamepad's motors do.
constexpr int kApiLevel = 26;

}  // namespace

DesktopDevice::DesktopDevice() : vibrator(std::make_unique<GamepadVibrator>()) {}

// Defined here because destroying the unique_ptr needs the complete Vibrator type, which the
// header only sees declared.
DesktopDevice::~DesktopDevice() = default;

Vibrator* DesktopDevice::GetVibrator() {
    return vibrator.get();
}

int DesktopDevice::ApiLevel() const {
    return kApiLevel;
}

void DesktopDevice::MoveTaskToBack(bool /*nonRoot*/) {
    Application::SendToBackground();
}

void DesktopDevice::SetSleepTimeout(int seconds) {
    if (!Application::HasWindow()) return;
    if (seconds == kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int DesktopDevice::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

// The second number in statm is the resident size in pages: 5000 pages of 4096 bytes make
// 20,480,000 bytes. If the file cannot be read, the answer is 0.
std::int64_t DesktopDevice::MemoryInUseBytes() const {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

int DesktopDevice::ProcessorCount() const {
    return SDL_GetCPUCount();
}

double DesktopDevice::ProcessorSecondsUsed() const {
    std::string label;
    double userTicks = 0.0;
    double niceTicks = 0.0;
    double systemTicks = 0.0;
    // The first line sums all processors, so four busy cores add four seconds in one. Idle time
    // comes after these three fields and is left out.
    std::ifstream("/proc/stat") >> label >> userTicks >> niceTicks >> systemTicks;
    const double ticks = userTicks + niceTicks + systemTicks;

    // Where the machine's figure is withheld, this process's own is the best there is.
    if (ticks == 0.0) return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;

    bool isConnected = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !isConnected; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOutside = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        isConnected = leadsOutside && (family == AF_INET || family == AF_INET6);
    }
    // The loop ends through its condition and not by returning, so the list is released on every
    // path.
    freeifaddrs(interfaces);
    return isConnected;
}

// The address reaches the system's opener as a single argument; no shell reads it.
bool DesktopDevice::OpenInBrowser(const std::string& url) {
    Log::Info("[Device]: Opening {}", url);
    if (Application::HasWindow() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[Device]: Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}
