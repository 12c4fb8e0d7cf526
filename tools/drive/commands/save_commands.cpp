// The records of the save file.

#include "core/save/save_controller.h"
#include "drive/command.h"
#include "drive/driver.h"

namespace Drive {
namespace {

using Corvane::SaveController;

constexpr const char* kMissing = "none";

// As the next save would write it. What has reached the disk is checked by starting the game again.
std::optional<std::string> Record(const std::string& key) {
    // Before the save is loaded there is no current state to ask, so the record comes from the
    // file.
    return SaveController::IsSaveLoaded() ? SaveController::CurrentRecord(key) : SaveController::RecordInFile(key);
}

// `path` is names and list positions joined by dots: "items.0.amount".
std::string DescribeField(Archive& place, std::string_view path) {
    // The path is used up, so this is the value asked for. Text comes back bare, without JSON
    // quotes, and anything else as JSON.
    if (path.empty()) return place.IsText() ? place.As<std::string>() : place.ToJson();

    const std::string_view name = path.substr(0, path.find('.'));
    const std::optional<std::size_t> index = ToNumber<std::size_t>(name);
    // A number counts as a position only in a list and within its size; otherwise it is tried as a
    // member name, so a record with a member called "0" can still be reached.
    const bool isElement = place.IsList() && index && *index < place.ListSize();
    if (!isElement && !(place.IsRecord() && place.Has(name))) return kMissing;

    Archive inner = isElement ? place.Element(*index) : place.Member(name);
    // Drops the name and its dot: "items.0.amount" leaves "0.amount", then "amount", then nothing.
    // The last name has no dot after it, and without the min its size plus one would lie past the
    // end, where substr throws.
    return DescribeField(inner, path.substr(std::min(name.size() + 1, path.size())));
}

std::string DescribeField(const std::string& json, std::string_view path) {
    std::string description;
    Archive::Read(json, Archive::UnknownFields::Ignore,
                  [&](Archive& record) { description = DescribeField(record, path); });
    return description;
}

Step ReadSave(LineReader& line) {
    const std::string key = line.NextText();
    // The JSON runs to the end of the line, so it needs no quoting, and the key has to be read
    // before it.
    return [key, json = line.Rest()](Driver& driver) {
        driver.RequireGameNotStarted();
        SaveController::WriteRecordToFile(key, json);
    };
}

Step ReadExpectSave(LineReader& line) {
    const std::string key = line.NextText();
    const std::string field = line.NextText();
    return [key, field, value = line.NextText()](Driver& driver) {
        // A missing record is read as an empty one, so its named fields come out as "none" and a
        // script can expect that. The record is fetched anew on every check, as the game may
        // change it between frames.
        const auto holds = [&] { return IsSameValue(DescribeField(Record(key).value_or("{}"), field), value); };
        if (!driver.WaitUntil(holds)) throw StepFailure("the record is " + Record(key).value_or(kMissing));
    };
}

Step ReadPrintSave(LineReader& line) {
    return
        [key = line.NextText()](Driver& /*driver*/) { fmt::print("{} = {}\n", key, Record(key).value_or(kMissing)); };
}

}  // namespace

std::vector<Command> SaveCommands() {
    return {
        {"save", "KEY JSON", ReadSave},
        {"expect save", "KEY FIELD VALUE", ReadExpectSave},
        {"print save", "KEY", ReadPrintSave},
    };
}

}  // namespace Drive
