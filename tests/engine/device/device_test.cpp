/*
 * Covers three separate parts of the device layer: the filter for links, the launch options and
 * the stand-alone ad service. The ad tests follow the callbacks, which run on a service thread, by
 * collecting short notes there and reading them on the main thread once
 * ServiceThread::WaitUntilIdle has returned.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/device/device.h"
#include "engine/device/launch_options.h"
#include "engine/device/local_ad_service.h"
#include "engine/device/service_thread.h"
#include "engine/scene/errors.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DeviceTest, OpensOnlyWebLinks) {
    LogCapture log;
    // The scheme is matched without regard to case.
    for (const char* url : {"https://example.com/privacy?a=1&b=2", "HTTP://example.com"}) {
        EXPECT_TRUE(Device::Current().OpenLink(url)) << url;
    }
    // Refused are links without a host, with another scheme, or with a space anywhere in them.
    for (const char* url : {"", "https://", "http:///etc/passwd", "file:///etc/passwd", "javascript:alert(1)", "--help",
                            " https://example.com", "https://example.com --flag", "httpsx://example.com"}) {
        EXPECT_FALSE(Device::Current().OpenLink(url)) << url;
    }
    // One error for each of the nine refused links and none for the accepted ones.
    EXPECT_EQ(log.errors.size(), 9u);
}

TEST(LaunchOptionsTest, ReadsGoodOptionsAndNamesABadOne) {
    const char* good[] = {"brakkan", "--size", "720x1280", "--input", "gamepad", "--data", "saves"};
    // The first argument is the program's name and is not read as an option.
    const std::optional<LaunchOptions> options = LaunchOptions::Parse(std::size(good), good, "");
    EXPECT_EQ(options->size, Vector2Int(720, 1280));
    EXPECT_EQ(options->input, InputDevice::Gamepad);
    EXPECT_EQ(options->dataFolder, "saves");

    // The sizes lack a height, have a zero side, carry a third number or overflow an int. The
    // message has to name the option, so that the user can find the mistake.
    const std::pair<const char*, const char*> bad[] = {
        {"--size", "720"},     {"--size", "0x960"},       {"--size", "540x960x2"}, {"--size", "99999999999x960"},
        {"--input", "finger"}, {"--assets", "/nowhere/"}, {"--colour", "red"},     {"--data", ""},
    };
    for (const auto& [name, value] : bad) {
        const char* arguments[] = {"brakkan", name, value};
        EXPECT_THAT([&] { LaunchOptions::Parse(3, arguments, ""); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(name)));
    }
}

class LocalAdServiceThreadTest : public testing::Test {
public:
    std::function<void()> Note(const char* what) {
        return [this, what] {
            // Checked inside the callback, since the thread it runs on is known only there.
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            notes.emplace_back(what);
        };
    }

    std::shared_ptr<FullScreenAd> LoadVideo() {
        std::shared_ptr<FullScreenAd> loaded;
        service.Load(AdFormat::Rewarded, "unit", [&](auto ad, const std::string& /*error*/) { loaded = ad; });
        // The callback writes to a local by reference, so the function must not return before the
        // service thread is done.
        ServiceThread::WaitUntilIdle();
        return loaded;
    }

    std::vector<std::string> Watch(FullScreenAd& video) {
        video.SetListener({.opened = Note("opened"),
                           .showFailed = [note = Note("failed")](const std::string&) { note(); },
                           .closed = Note("closed")});
        video.Show(Note("reward"));
        ServiceThread::WaitUntilIdle();
        // Hands over the notes and leaves the list empty for the next call.
        return std::exchange(notes, {});
    }

    LocalAdService& service = LocalAdService::Instance();
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> notes;
};

TEST_F(LocalAdServiceThreadTest, AVideoPaysOnceAndFailsAsPlanned) {
    // The plan is used up by one failure, so the next load succeeds without a reset.
    service.plan.failingLoads = 1;
    EXPECT_EQ(LoadVideo(), nullptr);

    const std::shared_ptr<FullScreenAd> video = LoadVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_THAT(Watch(*video), ElementsAre("opened", "reward", "closed"));
    // A video can be shown once; a second Show reports a failure and pays no reward.
    EXPECT_THAT(Watch(*video), ElementsAre("failed"));

    service.plan.viewerLeavesBeforeReward = true;
    // Leaving early still closes the ad, but the reward is left out.
    EXPECT_THAT(Watch(*LoadVideo()), ElementsAre("opened", "closed"));
}

}  // namespace
