/*
 * Plays haptics on a fake phone that writes down what it is asked to do, and compares the notes
 * with the expected lengths in milliseconds and amplitudes up to 255. The fixture puts the phone
 * in place of the device, and a test may change it before Start, which loads the saved data and
 * creates the module. Later tests cover the saved switch, failures and the handler that spaces out
 * repeated plays.
 */
#include "platform/haptics/haptic.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/device/desktop_device.h"
#include "engine/device/vibrator.h"
#include "platform/haptics/base_haptic_wrapper.h"
#include "platform/haptics/haptic_handler.h"
#include "platform/haptics/haptic_init_module.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A device that writes down each vibration: its lengths, and then its amplitudes if it has any.
class Phone : public DesktopDevice, public Vibrator {
public:
    int apiLevel = 26;
    bool isBroken = false;
    std::vector<std::string> felt;

    int ApiLevel() const override { return apiLevel; }

    // A broken phone fails at both points, here and while vibrating, with different messages, so
    // the log shows which step failed.
    Vibrator* GetVibrator() override {
        if (isBroken) throw std::runtime_error("no service");
        return this;
    }

    void Vibrate(const VibrationEffect& effect) override {
        if (isBroken) throw std::runtime_error("stuck");
        felt.push_back(fmt::format("{} {}", effect.lengths, effect.amplitudes));
    }
    void Vibrate(std::int64_t milliseconds) override { felt.push_back(std::to_string(milliseconds)); }
    void Vibrate(std::span<const std::int64_t> pattern, int /*repeat*/) override {
        felt.push_back(fmt::format("[{}]", fmt::join(pattern, ", ")));
    }
};

// The second part starts at 0.25 s, before the first ends at 0.1 + 0.25 = 0.35 s. The tests expect
// both at full length, one right after the other.
const HapticPattern kKnock{"knock",
                           {{.Intensity = 1.0f, .StartTime = 0.1f, .Duration = 0.25f},
                            {.Intensity = 0.5f, .StartTime = 0.25f, .Duration = 0.5f}}};

class Haptics : public testing::Test {
protected:
    // The device takes ownership of the phone, so the fixture must not delete it. The member below
    // is set before this body runs, although it is declared later.
    Haptics() { Device::Replace(std::unique_ptr<Device>(&phone)); }

    // The saved data comes first, because the module takes its switch from there.
    static void Start() {
        SaveController::Init();
        HapticInitModule().CreateComponent();
    }

    Phone& phone = *new Phone;
};

TEST_F(Haptics, ABuzzHasALengthAndAnAmplitudeThatIsFelt) {
    Start();
    // The first number is seconds and the second is intensity. An intensity outside the range is
    // held between 1 and 255, so -1 still gives a faint buzz, while a length of zero or less plays
    // nothing.
    const std::pair<HapticData, std::vector<std::string>> cases[] = {
        {Haptic::HAPTIC_LIGHT, {"[50] [1]"}},
        {Haptic::HAPTIC_MEDIUM, {"[80] [102]"}},
        {{0.5f, 2.0f}, {"[500] [255]"}},
        {{0.5f, -1.0f}, {"[500] [1]"}},
        {{0.0f, 1.0f}, {}},
        {{-1.0f, 1.0f}, {}},
    };
    for (const auto& [data, expected] : cases) {
        Haptic::Play(data);
        // The exchange also empties the notes for the next case.
        EXPECT_EQ(std::exchange(phone.felt, {}), expected);
    }
}

TEST_F(Haptics, PatternsPlayAsFirstRegistered) {
    Start();
    // Three plays leave two notes: this one comes before the pattern is registered and stays
    // silent. The second pattern named knock does not replace the first. An intensity of 0.5 gives
    // 127.5, rounded to 128.
    Haptic::Play(kKnock);
    Haptic::RegisterPattern(kKnock);
    Haptic::RegisterPattern({"knock", {{.Duration = 1.0f}}});
    Haptic::Play("knock");
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_THAT(phone.felt, ElementsAre("[100, 250, 500] [0, 255, 128]", "[300] [255]"));
}

TEST_F(Haptics, AnOldVibratorGetsLengthsThatAreOffAndOnInTurn) {
    phone.apiLevel = 25;
    Start();
    Haptic::RegisterPattern(kKnock);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    Haptic::Play(kKnock);
    // Without amplitudes the lengths alternate between off and on, starting with off. The two
    // parts of the knock follow each other directly, so a pause of 0 has to stand between 250 and
    // 500.
    EXPECT_THAT(phone.felt, ElementsAre("50", "[0, 300]", "[100, 250, 0, 500]"));
}

TEST_F(Haptics, TheSwitchIsSavedAndTakesEffectAtOnce) {
    SaveController::WriteRecordToFile("haptic", R"({"IsActive":false})");
    Start();
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_THAT(phone.felt, IsEmpty());

    // The listener plays from inside the event, so its buzz is felt only if the switch has changed
    // before the event is raised.
    Haptic::StateChanged.Add([](bool) { Haptic::Play(Haptic::HAPTIC_LIGHT); });
    Haptic::SetIsActive(true);
    EXPECT_THAT(phone.felt, ElementsAre("[50] [1]"));
    SaveController::Save(false, false);
    EXPECT_EQ(SaveController::RecordInFile("haptic"), R"({"IsActive":true})");
}

TEST_F(Haptics, FailuresAreLoggedAndTheGameGoesOn) {
    const LogCapture log;
    Start();
    // Broken only after a good start, so the first two plays reach the vibrator and fail there.
    // Init then fails on the service, and the last play adds no further error.
    phone.isBroken = true;
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    Haptic::Init();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    EXPECT_THAT(log.errors, ElementsAre("[Haptic]: Failed to play haptic!", "stuck",
                                        "[Haptic]: Failed to play pattern with ID: light!", "stuck",
                                        "[Haptic]: Failed to Initialize haptic module!", "no service"));

    Haptic::UnloadStatic();
    Haptic::SetWrapper(nullptr);
    Haptic::Init();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    EXPECT_FALSE(Haptic::IsInitialized());
    EXPECT_THAT(log.warnings, ElementsAre("[Haptic]: Unsupported platform"));
}

TEST_F(Haptics, AHandlerPacesABurstAndClimbsInIntensity) {
    Start();
    auto handler = FromJson<HapticHandler>(
        R"({"advancedSettings": true, "minDelay": 0.2, "dynamicIntensity": true, "intensitySteps": 2})");
    // Six plays give five buzzes: the second comes 0.1 s after the first, within the 0.2 s delay.
    // Intensity climbs in two steps of 0.4 from 0.2 to 1, which is 51, 153 and 255, stays there,
    // and falls back after the pause of 1.5 s.
    for (const float wait : {0.1f, 0.1f, 0.4f, 0.5f, 0.5f, 1.5f}) {
        RunSeconds(wait);
        handler.Play();
    }
    EXPECT_THAT(phone.felt, ElementsAre("[100] [51]", "[100] [153]", "[100] [255]", "[100] [255]", "[100] [51]"));
}

}  // namespace
}  // namespace Corvane
