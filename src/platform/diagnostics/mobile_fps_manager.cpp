/*
 * Picks the quality level once, by the device's memory, then keeps measuring the frame rate and
 * sets the target by each average.
 */
#include "platform/diagnostics/mobile_fps_manager.h"

#include "engine/device/device.h"
#include "engine/render/quality.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"

namespace {

void ChangeTarget(int rate, std::string_view logFormat) {
    // Each measurement ends in a call to this function, so the check keeps the log to real
    // changes.
    if (Screen::TargetFrameRate() == rate) return;
    Log::Info(logFormat, rate);
    Screen::SetTargetFrameRate(rate);
}

}  // namespace

void MobileFPSManager::OnCreate() {
    if (Instance) return Destroy(GetObject());
    Instance = this;
    GetObject().KeepAcrossScenes();

    Quality::SetVSyncCount(0);
    Screen::SetTargetFrameRate(targetFPS);

    // The comparison is strict: a device with exactly the threshold counts as low-end.
    const bool isHighEnd = Device::Current().SystemMemoryMegabytes() > lowRamThreshold;
    Quality::SetLevel(isHighEnd ? highQualityIndex : lowQualityIndex);
    Log::Info("[MobileFPSManager] {0} device detected → Quality={1}", isHighEnd ? "High" : "Low",
              Quality::Names().at(Quality::Level()));
}

void MobileFPSManager::OnFrame() {
    ++frames;
    // Unscaled time keeps slow motion or a paused game from distorting the average.
    timer += Time::UnscaledDelta();
    if (timer < checkInterval) return;

    // The division uses the time that really passed, which may exceed the interval by part of a
    // frame. For example, 150 frames in 5 seconds average 30, which is below 40 and selects the
    // fallback.
    const float avgFPS = static_cast<float>(frames) / timer;
    timer = 0.0f;
    frames = 0;
    if (avgFPS < static_cast<float>(minAcceptableFPS)) {
        ChangeTarget(fallbackFPS, "[MobileFPSManager] Dropping to fallback FPS: {0}");
    } else {
        ChangeTarget(targetFPS, "[MobileFPSManager] Restoring target FPS: {0}");
    }
}
