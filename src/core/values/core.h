#pragma once

namespace Corvane {

// What the lower layers may ask about services above them.
class Core {
public:
    // Set by the monetization switchboard as it becomes active.
    static void SetMonetizationActive(bool active) { isMonetizationActive = active; }
    static bool IsMonetizationActive() { return isMonetizationActive; }

private:
    static inline bool isMonetizationActive = false;
};

}  // namespace Corvane
