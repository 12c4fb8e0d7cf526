#pragma once

#include <string>
#include <vector>

#include "engine/scene/log.h"

// Records what is logged while it lives. An error that is logged while no capture lives fails the test.
class LogCapture : public Referable {
public:
    LogCapture();
    ~LogCapture();

    // How many lines, of any level, hold this text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

    static bool IsCapturing();

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};
