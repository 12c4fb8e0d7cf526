#pragma once

#include "engine/scene/calendar.h"
#include "engine/storage/record.h"

// A date and time as a field of a record. It converts to and from a DateTime.
struct JsonDateTime {
    std::int64_t v = 0;  // ticks
    FIELDS(v)

    JsonDateTime(DateTime time = {}) : v(time.ticks) {}
    operator DateTime() const { return {v}; }
};
