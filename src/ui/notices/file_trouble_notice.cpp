/*
 * Passes notices about saved files to the player one by one. OnFrame moves them from FileNotices
 * into its own queue once loading has finished, then shows the front one when the last has had its
 * time and no loading panel is up.
 */
#include "ui/notices/file_trouble_notice.h"

#include "core/startup/game_loading.h"
#include "engine/scene/game_time.h"
#include "ui/notices/system_message.h"

namespace Corvane {

namespace {

constexpr double kFadeTime = 0.5;  // real seconds, as the system message fades

// The views point at string literals, so they stay valid after the return. A failed save with a
// cause not named here gets the general sentence at the end of its case.
std::string_view Words(FileNotices::Notice notice) {
    using enum FileNotices::Kind;
    using Cause = FileNotices::Cause;
    switch (notice.kind) {
        case SetAside:
            return "Some saved progress was damaged. It has been set aside, and the game goes on without it.";
        case Restored:
            return "Some saved progress was damaged. It has been set aside, and put back as it was at the last save.";
        case LeftAlone:
            return "Some saved progress cannot be opened. It is left untouched, and this game will not save over it.";
        case NotSaved:
            if (notice.cause == Cause::NoPermission) {
                return "Your progress cannot be saved: the game is not allowed to write to its folder.";
            }
            if (notice.cause == Cause::NoSpace) return "Your progress cannot be saved: the disk is full.";
            if (notice.cause == Cause::InUse) {
                return "Your progress cannot be saved: another copy of the game is using its folder.";
            }
            return "Your progress could not be saved.";
    }
    return {};
}

}  // namespace

void FileTroubleNotice::OnCreate() {
    GameLoading::OnLoadingFinished.Add(this, [this] { hasLoaded = true; });
}

void FileTroubleNotice::OnFrame() {
    // Only once loading is done, so that what the start-up found can still be told better before it is taken.
    if (hasLoaded && FileNotices::HasAny()) {
        for (const FileNotices::Notice notice : FileNotices::Take()) waiting.push_back(notice);
    }
    const double now = Time::PreciseUnscaledNow();
    // A notice that cannot be shown yet stays in the queue and is tried again next frame.
    if (waiting.empty() || !hasLoaded || now < nextShowTime || SystemMessage::IsLoadingPanelUp()) return;
    SystemMessage::ShowMessage(Words(waiting.front()), kDuration);
    waiting.pop_front();
    // Counts the fade as well: a notice shown at 10.0 lets the next one through at 16.5.
    nextShowTime = now + kDuration + kFadeTime;
}

}  // namespace Corvane
