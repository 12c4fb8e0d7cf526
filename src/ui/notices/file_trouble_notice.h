#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/storage/file_notices.h"

namespace Corvane {

// Tells the player, with the system message, when saved progress was set aside as damaged (and whether it was put
// back), cannot be opened, or cannot be written, and why; play goes on. What the start-up found waits until the loading
// screen has gone, and each notice has the message to itself for its time. It belongs on the system-message object.
class FileTroubleNotice : public Component {
public:
    static constexpr float kDuration = 6.0f;  // real seconds a notice shows, before it fades

    void OnCreate() override;
    void OnFrame() override;

private:
    std::deque<FileNotices::Notice> waiting;
    double nextShowTime = 0.0;  // real seconds
    bool hasLoaded = false;
};

}  // namespace Corvane
