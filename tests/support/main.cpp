// The game keeps much of its state in static services, so every test gets a process of its own. CTest starts them
// one by one; started by hand on several tests, the program starts itself again for each.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/calendar.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

bool PassesAlone(const testing::TestInfo& test) {
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    return status == 0;
}

class Isolation : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1) return;
        int failures = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (suite.GetTestInfo(t)->should_run() && !PassesAlone(*suite.GetTestInfo(t))) ++failures;
            }
        }
        fmt::print("{} passed, {} failed\n", all.test_to_run_count() - failures, failures);
        std::exit(failures == 0 ? 0 : 1);
    }
};

void FailOnUnexpectedError(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && !LogCapture::IsCapturing()) ADD_FAILURE() << "An error was logged: " << message;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    Log::AddListener(&FailOnUnexpectedError);
    Calendar::Simulate(DateTime::FromParts({.year = 2026, .month = 3, .day = 2, .hour = 12}));
    KeepInStepWithServices();
    return RUN_ALL_TESTS();
}
