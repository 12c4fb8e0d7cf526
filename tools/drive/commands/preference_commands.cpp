// The preference store.

#include "drive/command.h"
#include "drive/driver.h"
#include "engine/storage/preferences.h"

namespace Drive {
namespace {

// What `print pref` shows for a missing key, and what `expect pref` can ask for.
constexpr std::string_view kMissing = "none";

std::string Describe(const std::string& key) {
    return Preferences::HasKey(key) ? Preferences::GetAsText(key) : std::string(kMissing);
}

// A record in JSON is taken as it stands, to the end of the line.
Word ReadValue(LineReader& line) {
    return line.GoesOnWith('{') ? Word{line.Rest(), true} : line.NextWord();
}

void Store(const std::string& key, const Word& value) {
    const std::optional<int> whole = ToNumber<int>(value.text);
    const std::optional<float> fractional = ToNumber<float>(value.text);
    if (!value.isQuoted && whole) {
        Preferences::SetInt(key, *whole);
    } else if (!value.isQuoted && fractional && value.text.find('.') != std::string::npos) {
        Preferences::SetFloat(key, *fractional);
    } else {
        Preferences::SetString(key, value.text);
    }
}

Step ReadPref(LineReader& line) {
    const std::string key = line.NextText();
    return [key, value = ReadValue(line)](Driver& driver) {
        driver.RequireGameNotStarted();
        Store(key, value);
        Preferences::Save();
    };
}

Step ReadExpectPref(LineReader& line) {
    const std::string key = line.NextText();
    return [key, value = ReadValue(line)](Driver& driver) {
        if (!driver.WaitUntil([&] { return IsSameValue(Describe(key), value.text); })) {
            throw StepFailure("it is " + Describe(key));
        }
    };
}

Step ReadPrintPref(LineReader& line) {
    return [key = line.NextText()](Driver& /*driver*/) { fmt::print("{} = {}\n", key, Describe(key)); };
}

}  // namespace

std::vector<Command> PreferenceCommands() {
    return {
        {"pref", "KEY VALUE", ReadPref},
        {"expect pref", "KEY VALUE", ReadExpectPref},
        {"print pref", "KEY", ReadPrintPref},
    };
}

}  // namespace Drive
