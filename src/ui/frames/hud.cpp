/*
 * Opens, hides, pauses and resumes frames, with activeFrames as the stack of open ones, newest at
 * the back. A request goes to the frame itself; the frame's showed and hidden events then come
 * back to OnFrameShowed and OnFrameHidden, which move it within the stack and resume the one
 * uncovered. InitializeFrame has to bind a frame to this HUD before those events can arrive.
 */
#include "ui/frames/hud.h"

#include <algorithm>

#include "ui/frames/hud_manager.h"

namespace GameSystem::Common::UI {
namespace {

bool Holds(const HUD::FrameList& list, const Frame* frame) {
    return frame && std::find(list.begin(), list.end(), frame) != list.end();
}

}  // namespace

Frame* HUD::Show(Frame* frame, Callback<> onCompleted, bool instant, bool hideCurrent, bool pauseCurrent) {
    // The frame already on top is returned untouched, and onCompleted is dropped without being
    // called.
    if (!frame || IsFrameOnTop(frame)) return frame;
    // First use only, so the events are subscribed once. It must precede the comparison with Hud()
    // below, since Initialize is what receives this HUD.
    if (!frame->Initialized()) {
        InitializeFrame(*frame);
        FrameFirstShown(*frame);
    }
    if (frame->Hud() != this) {
        Log::Warning("[HUD] The trying to open a frame {0} is not within the scope of the current hud {1}.",
                     frame->ObjectName(), TypeName(typeid(*this)));
        return nullptr;
    }
    // Taken out before the top is hidden. With A below B and a request for A with hideCurrent,
    // hiding B would otherwise find A beneath it and resume it while it is also being shown.
    if (std::erase(activeFrames, frame) > 0) {
        Log::Warning("[HUD] The trying to open a frame {0} has been opened before.", frame->ObjectName());
    }
    if (hideCurrent) {
        Hide();
    } else if (pauseCurrent) {
        Pause();
    }
    return &frame->Show(std::move(onCompleted), instant);
}

Frame* HUD::Hide(Frame* frame, Callback<> onCompleted, bool instant) {
    return Change(frame, &Frame::Hide, std::move(onCompleted), instant);
}

Frame* HUD::Pause(Frame* frame, Callback<> onCompleted, bool instant) {
    return Change(frame, &Frame::Pause, std::move(onCompleted), instant);
}

Frame* HUD::Resume(Frame* frame, Callback<> onCompleted, bool instant) {
    return Change(frame, &Frame::Resume, std::move(onCompleted), instant);
}

void HUD::Back() {
    if (Frame* top = GetFrameOnTop()) top->OnBack();
}

bool HUD::ContainsFrame(const Frame* frame) const {
    return Holds(loadedFrames, frame);
}
bool HUD::ContainsActiveFrame(const Frame* frame) const {
    return Holds(activeFrames, frame);
}

void HUD::AddActiveFrame(Frame& frame) {
    if (!ContainsActiveFrame(&frame)) activeFrames.emplace_back(frame);
}

void HUD::OnStart() {
    if (defaultFrame) Show(Load(defaultFrame));
}

void HUD::OnEnable() {
    HUDManager::Add(*this);
}
void HUD::OnDisable() {
    HUDManager::Remove(*this);
}

void HUD::InitializeFrame(Frame& frame) {
    frame.SetActive(false);
    frame.Initialize(*this);
    frame.OnShowed().Add(this, &HUD::OnFrameShowed);
    frame.OnHidden().Add(this, &HUD::OnFrameHidden);
}

void HUD::OnFrameShowed(Frame& frame) {
    if (IsFrameOnTop(&frame) || !ContainsFrame(&frame)) return;
    frame.GetTransform().SetAsLastSibling();
    std::erase(activeFrames, &frame);  // it may have been shown directly, from the middle of the stack
    activeFrames.emplace_back(frame);
}

void HUD::OnFrameHidden(Frame& frame) {
    if (!ContainsFrame(&frame)) return;
    // Read before the erase changes the top. With A below B, hiding B resumes A, while hiding A
    // leaves B alone.
    const bool wasOnTop = IsFrameOnTop(&frame);
    std::erase(activeFrames, &frame);
    if (wasOnTop && GetFrameOnTop()) GetFrameOnTop()->Resume();
}

Frame* HUD::FindOrLoad(std::type_index type, std::string_view typeName) {
    for (Frame* frame : loadedFrames) {
        // Compares the exact type, so a frame of a derived class does not answer a request for its
        // base.
        if (frame && type == typeid(*frame)) return frame;
    }
    const auto entry = std::ranges::find(frames, type, &FrameTemplate::type);
    Frame* loaded = entry == frames.end() ? nullptr : Load(entry->prefab);
    if (loaded && type == typeid(*loaded)) return loaded;
    Log::Error("[Frame] {0} can't load", typeName);
    return nullptr;
}

Frame* HUD::Load(const ObjectTemplate& prefab) {
    Frame* frame = prefab.InstantiateInactive(&GetTransform()).GetComponent<Frame>();
    if (frame) loadedFrames.emplace_back(frame);
    return frame;
}

Frame* HUD::Change(Frame* frame, FrameChange change, Callback<> onCompleted, bool instant) const {
    if (ContainsActiveFrame(frame)) return &(frame->*change)(std::move(onCompleted), instant);
    // A null frame gives null without a warning.
    if (frame) Log::Warning("[HUD] The frame {0} has not been opened before.", frame->ObjectName());
    return nullptr;
}

int HUD::ForEachFromTop(FrameChange change) const {
    // A copy, because hiding a frame can erase it from activeFrames during the loop. It also fixes
    // the count: three open frames give 3 even when none is left.
    const FrameList topFirst(activeFrames.rbegin(), activeFrames.rend());
    for (Frame* frame : topFirst) {
        if (frame) (frame->*change)({}, true);
    }
    return static_cast<int>(topFirst.size());
}

}  // namespace GameSystem::Common::UI
