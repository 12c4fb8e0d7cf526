/*
 * Runs the frame loop at chosen rates and checks that the manager picks the quality level once,
 * then lowers and restores the target frame rate. Of two managers only the first stays.
 */
#include "platform/diagnostics/mobile_fps_manager.h"

#include <gtest/gtest.h>

#include "engine/device/desktop_device.h"
#include "engine/render/quality.h"
#include "engine/scene/screen.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

class BorderlineDevice : public DesktopDevice {
public:
    int SystemMemoryMegabytes() const override { return 8000; }
};

// Each step lasts one frame's share of a second: 39 frames a second for 16 seconds makes 624 steps
// of about 0.0256 s.
void RunAtRate(int framesPerSecond, int seconds) {
    for (int frame = 0; frame < framesPerSecond * seconds; ++frame) {
        FrameLoop::Step(1.0f / static_cast<float>(framesPerSecond));
    }
}

TEST(MobileFPSManagerTest, TheFirstOneSetsTheQualityAndFollowsTheFrameRate) {
    const LogCapture log;
    Device::Replace(std::make_unique<BorderlineDevice>());
    Object::Create("First").AddComponent<MobileFPSManager>();
    const Ref second = Object::Create("Second").AddComponent<MobileFPSManager>();
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(log.Count("Low device detected"), 1);

    // 39 is slow enough to drop the target to 30, and 41 is fast enough to bring 60 back.
    RunAtRate(39, 16);
    EXPECT_FALSE(second);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(log.Count("Dropping to fallback FPS: 30"), 1);

    RunAtRate(41, 16);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(log.Count("Restoring target FPS: 60"), 1);
}

}  // namespace
