/*
 * Collects log lines through a listener for as long as a capture lives, and counts the living
 * captures so that others can ask whether one exists.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace {
int liveCaptures = 0;
}

LogCapture::LogCapture() {
    ++liveCaptures;
    Log::AddListener({this, [this](LogLevel level, std::string_view message) {
                          lines.emplace_back(message);
                          if (level == LogLevel::Warning) warnings.emplace_back(message);
                          if (level == LogLevel::Error) errors.emplace_back(message);
                      }});
}

LogCapture::~LogCapture() {
    // Pending messages are delivered while this capture still counts, or an error among them would
    // seem to have been logged with none alive.
    Log::DeliverPending();
    --liveCaptures;
}

int LogCapture::Count(std::string_view text) const {
    Log::DeliverPending();
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, holdsText));
}

bool LogCapture::IsCapturing() {
    return liveCaptures > 0;
}
