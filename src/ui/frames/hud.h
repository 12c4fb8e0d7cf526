#pragma once

#include <typeindex>
#include <vector>

#include "core/utilities/type_name.h"
#include "engine/scene/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "ui/frames/frame.h"

namespace GameSystem::Common::UI {

// A frame that a HUD can open: a template whose root carries exactly that type of frame.
struct FrameTemplate {
    template <std::derived_from<Frame> F>
    static FrameTemplate Of(ObjectTemplate objectTemplate) {
        return {typeid(F), std::move(objectTemplate)};
    }

    std::type_index type;
    ObjectTemplate prefab;
};

// A stack of frames. Each is made from its template at first use and kept; the one shown last is drawn on top.
// Whatever cannot be done is logged and gives null.
class HUD : public Component {
public:
    using FrameList = std::vector<Ref<Frame>>;

    // Any HUD has made a frame ready for its first showing.
    static inline Event<Frame&> FrameFirstShown;

    int order = 0;                // among the HUDs
    ObjectTemplate defaultFrame;  // optional: shown at the start
    std::vector<FrameTemplate> frames;

    // The present top is hidden or paused with its animation, whatever `instant` says.
    virtual Frame* Show(Frame* frame, Callback<> onCompleted = {}, bool instant = false, bool hideCurrent = false,
                        bool pauseCurrent = false);
    Frame* HideAndShow(Frame* frame) { return Show(frame, {}, false, true); }
    Frame* PauseAndShow(Frame* frame) { return Show(frame, {}, false, false, true); }
    Frame* HideAndShowInstant(Frame* frame) { return Show(frame, {}, true, true); }
    Frame* PauseAndShowInstant(Frame* frame) { return Show(frame, {}, true, false, true); }

    template <class F>
    F* Show(Callback<> onCompleted = {}, bool instant = false, bool hideCurrent = false, bool pauseCurrent = false) {
        return static_cast<F*>(Show(GetFrame<F>(), std::move(onCompleted), instant, hideCurrent, pauseCurrent));
    }

    virtual Frame* Hide(Frame* frame, Callback<> onCompleted = {}, bool instant = false);
    virtual Frame* Pause(Frame* frame, Callback<> onCompleted = {}, bool instant = false);
    virtual Frame* Resume(Frame* frame, Callback<> onCompleted = {}, bool instant = false);
    Frame* HideInstant(Frame* frame) { return Hide(frame, {}, true); }

    template <class F>
    F* Hide(Callback<> onCompleted = {}, bool instant = false) {
        return static_cast<F*>(Hide(GetFrame<F>(), std::move(onCompleted), instant));
    }

    // These act on the top frame.
    Frame* Hide() { return Hide(GetFrameOnTop()); }
    Frame* Hide(Callback<> onCompleted, bool instant) { return Hide(GetFrameOnTop(), std::move(onCompleted), instant); }
    Frame* Pause() { return Pause(GetFrameOnTop()); }
    Frame* Resume() { return Resume(GetFrameOnTop()); }
    virtual void Back();
    int Order() const { return order; }

    // At once, from the top down. Each gives the number of frames that the stack held.
    int PauseAll() { return ForEachFromTop(&Frame::Pause); }
    int ResumeAll() { return ForEachFromTop(&Frame::Resume); }
    int HideAll() { return ForEachFromTop(&Frame::Hide); }

    // Hides everything above the frame of that type, and opens one if there is none.
    template <class F>
    F* HideTo() {
        while (GetFrameOnTop() && !GetFrameOnTop<F>()) HideInstant(GetFrameOnTop());
        Resume();
        return Show<F>();
    }

    // The frame of exactly that type, which is loaded now if need be.
    template <class F>
    F* GetFrame() {
        return static_cast<F*>(FindOrLoad(typeid(F), TypeName<F>()));
    }

    template <class F>
    F* GetActiveFrame() const {
        for (Frame* frame : activeFrames) {
            if (F* match = dynamic_cast<F*>(frame)) return match;
        }
        return nullptr;
    }

    template <class F = Frame>
    F* GetFrameOnTop() const {
        return activeFrames.empty() ? nullptr : dynamic_cast<F*>(activeFrames.back().Get());
    }

    bool IsFrameOnTop(const Frame* frame) const { return frame && GetFrameOnTop() == frame; }
    bool ContainsFrame(const Frame* frame) const;
    bool ContainsActiveFrame(const Frame* frame) const;
    void AddActiveFrame(Frame& frame);
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    int GetActiveFrameCount() const { return static_cast<int>(activeFrames.size()); }
    const std::vector<FrameTemplate>& GetFrames() const { return frames; }
    const FrameList& GetLoadedFrames() const { return loadedFrames; }
    const FrameList& GetActiveFrames() const { return activeFrames; }  // bottom first

    // Every frame, from the HUDManager. True keeps it from the HUDs of lower order.
    virtual bool OnUpdate() { return false; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void InitializeFrame(Frame& frame);
    virtual void OnFrameShowed(Frame& frame);
    virtual void OnFrameHidden(Frame& frame);

private:
    using FrameChange = Frame& (Frame::*)(Callback<>, bool);

    Frame* FindOrLoad(std::type_index type, std::string_view typeName);
    Frame* Load(const ObjectTemplate& prefab);
    Frame* Change(Frame* frame, FrameChange change, Callback<> onCompleted, bool instant) const;
    int ForEachFromTop(FrameChange change) const;

    FrameList activeFrames;
    FrameList loadedFrames;
};

// The base of a HUD of which a scene has one.
template <class T>
class SingleHUD : public HUD {
public:
    static bool HasInstance() { return instance != nullptr; }

    // Null, with an error, when the scene has none.
    static T* Instance() {
        if (!instance) instance = Scene::FindComponent<T>();
        if (!instance) Log::Error("[SINGLETON] Class {0} must be added to scene before run!", TypeName<T>());
        return instance;
    }

    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance == this) return;
        Log::Warning("[SINGLETON] Class {0} is initialized multiple times!", TypeName<T>());
        Destroy(GetObject());
    }

private:
    static inline Ref<T> instance;
};

}  // namespace GameSystem::Common::UI

// For frames that belong to no screen in particular.
class CommonHUD : public GameSystem::Common::UI::SingleHUD<CommonHUD> {};
