#include "ui/notices/file_trouble_notice.h"

#include "core/startup/game_loading.h"
#include "engine/scene/game_time.h"
#include "ui/notices/system_message.h"

namespace Corvane {

namespace {

constexpr double kFadeTime = 0.5;  // real seconds, as the system message fades

std::string_view Words(FileNotices::Kind kind) {
    switch (kind) {
        case FileNotices::Kind::SetAside:
            return "Some saved progress was damaged. It has been set aside, and the game goes on without it.";
        case FileNotices::Kind::LeftAlone:
            return "Some saved progress cannot be opened. It is left untouched, and this game will not save over it.";
        case FileNotices::Kind::NotSaved: return "Your progress could not be saved. The disk may be full or locked.";
    }
    return {};
}

}  // namespace

void FileTroubleNotice::OnCreate() {
    GameLoading::OnLoadingFinished.Add(this, [this] { hasLoaded = true; });
}

void FileTroubleNotice::OnFrame() {
    if (FileNotices::HasAny()) {
        for (const FileNotices::Kind kind : FileNotices::Take()) waiting.push_back(kind);
    }
    const double now = Time::PreciseUnscaledNow();
    if (waiting.empty() || !hasLoaded || now < nextShowTime || SystemMessage::IsLoadingPanelUp()) return;
    SystemMessage::ShowMessage(Words(waiting.front()), kDuration);
    waiting.pop_front();
    nextShowTime = now + kDuration + kFadeTime;
}

}  // namespace Corvane
