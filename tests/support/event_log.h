#pragma once

#include <vector>

#include "core/events/event_dispatcher.h"

// Records, in order, which of the given keys are dispatched while it lives.
class EventLog : public Referable {
public:
    explicit EventLog(const std::vector<int>& keys) {
        for (const int key : keys) {
            Halvek::EventDispatcher::Instance().AddListener(key, {this, [this, key] { heard.push_back(key); }});
        }
    }

    // What was heard since the last call.
    std::vector<int> Take() { return std::exchange(heard, {}); }

private:
    std::vector<int> heard;
};
