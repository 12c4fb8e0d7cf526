/*
 * Turns the command line into a LaunchOptions and, as a separate step, hands its values to the
 * engine's services. Parse checks each value as it is read and changes no service, so a refused
 * command line leaves them as they were. Apply passes on the optional values only where they were
 * given, so the services otherwise keep their own settings.
 */
#include "engine/device/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/scene/errors.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace {

constexpr int kShortestSide = 64;  // pixels
constexpr int kLongestSide = 8192;

Vector2Int ParseSize(const std::string& text) {
    Vector2Int size;
    char surplus = 0;
    // The last conversion catches trailing text: "1280x720" converts two items and passes,
    // "1280x720p" converts three and is refused. Five characters a side keep the numbers within an
    // int.
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) == 2;
    // Clamping changes a size only if a side is out of range: 32x720 becomes 64x720, differs from
    // what was read, and is refused.
    if (!isWellFormed || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw FatalError(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text, kShortestSide,
                                     kLongestSide));
    }
    return size;
}

// An empty name would leave the game with no folder of its own, so that it played unsaved.
std::filesystem::path ParseDataFolder(const std::string& text) {
    if (text.empty()) throw FatalError("--data: an empty name is no folder");
    return text;
}

// The match is exact, so "Touch" is refused.
InputDevice ParseInputDevice(const std::string& text) {
    if (text == "touch") return InputDevice::Touch;
    if (text == "keyboard") return InputDevice::Keyboard;
    if (text == "gamepad") return InputDevice::Gamepad;
    throw FatalError(fmt::format("--input: \"{}\" is not touch, keyboard or gamepad", text));
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(int argumentCount, const char* const* arguments,
                                                  const std::string& description, std::span<const Extra> extras) {
    LaunchOptions options;
    CLI::App parser(description);
    const auto addOption = [&](const char* name, const char* valueName, const char* help,
                               const std::function<void(const std::string&)>& take) {
        return parser.add_option_function(name, take, help)->option_text(valueName);
    };

    addOption("--data", "DIR", "The folder for the save file and the preferences",
              [&](const std::string& text) { options.dataFolder = ParseDataFolder(text); });
    // This folder must already exist, unlike the one for --data, which is only checked for an
    // empty name.
    addOption("--assets", "DIR", "The folder of the game's assets", [&](const std::string& text) {
        options.assetsFolder = text;
    })->check(CLI::ExistingDirectory);
    addOption("--size", "WxH", "The size of the window",
              [&](const std::string& text) { options.size = ParseSize(text); });
    addOption("--input", "DEVICE", "What to start with: touch, keyboard or gamepad",
              [&](const std::string& text) { options.input = ParseInputDevice(text); });
    parser.add_flag("--verbose", options.verbose, "Show the whole log, not only warnings and errors");
    // The parser writes straight into the caller's string, so each value pointer must be valid
    // throughout Parse. "--seed" would be optional, "seed" required.
    for (const Extra& extra : extras) {
        parser.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));
    }

    // CallForHelp derives from ParseError, so it has to be caught first, or asking for help would
    // be reported as an error.
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

void LaunchOptions::Apply() const {
    Log::SetVerbose(verbose);
    if (dataFolder) DataFolder::SetPath(*dataFolder);
    if (assetsFolder) Assets::SetFolder(*assetsFolder);
    if (size) Screen::SetSize(size->x, size->y);
    if (input) Input::SetPreferredDevice(*input);
}
