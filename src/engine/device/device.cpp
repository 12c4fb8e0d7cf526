/*
 * Keeps the one device in force, built on first use, and screens links before that device's own
 * OpenInBrowser sees them.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cctype>

#include "engine/device/desktop_device.h"
#include "engine/scene/log.h"

namespace {

// Never freed: what the device holds may outlive the engine's other statics.
std::unique_ptr<Device>& CurrentDevice() {
    static auto* device = new std::unique_ptr<Device>(std::make_unique<DesktopDevice>());
    return *device;
}

bool IsWebAddress(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; })) {
        return false;
    }
    std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            return url.size() > scheme.size() && url[scheme.size()] != '/';
        }
    }
    return false;
}

}  // namespace

Device& Device::Current() {
    return *CurrentDevice();
}

// Destroys the previous device, so references from Current() end here. The new one must not be
// null, because Current() dereferences it.
void Device::Replace(std::unique_ptr<Device> device) {
    CurrentDevice() = std::move(device);
}

bool Device::OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("[Device]: Refused to open \"{}\": it is not an http or https address", url);
        return false;
    }
    return OpenInBrowser(url);
}
