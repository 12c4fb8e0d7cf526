#pragma once

#include "engine/scene/calendar.h"
#include "engine/scene/component.h"

namespace Halvek {

// A stopwatch on the local clock, in minutes.
class CountTimer : public Component {
public:
    static double cTime() { return Calendar::LocalNow().SecondsSince(DateTime()) / 60.0; }

    void StartCount() { timeStart = cTime(); }
    double GetUseTime() const { return cTime() - timeStart; }

private:
    double timeStart = 0.0;
};

}  // namespace Halvek
