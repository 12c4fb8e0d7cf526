#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/input/input.h"

// What the command line of the game, or of a tool that runs the game, asks for.
struct LaunchOptions {
    // One more option of a tool: "--name" takes a value, and a name without dashes is a required argument.
    struct Extra {
        std::string name;
        std::string help;
        std::string* value;
    };

    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> assetsFolder;
    std::optional<Vector2Int> size;
    std::optional<InputDevice> input;
    bool verbose = false;

    // Empty when the help was asked for and has been printed. A bad option throws a FatalError that names it.
    static std::optional<LaunchOptions> Parse(int argumentCount, const char* const* arguments,
                                              const std::string& description, std::span<const Extra> extras = {});

    // Hands each option that was given to the service that it is for.
    void Apply() const;
};
