#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace GameSystem::Common::UI {

class Frame;
class HUD;

using FrameEvent = Event<Frame&>;

// A panel or a popup on a HUD's stack. It is shown, paused under a newer frame, resumed and hidden; by itself it only
// switches its object on and off.
class Frame : public Component {
public:
    std::string screenID;
    std::string ScreenName;
    bool hasTriggerSpecial = false;

    // Raised at every assignment of the state, also when it does not change.
    FrameEvent onShowed;
    FrameEvent onHidden;
    FrameEvent onPaused;
    FrameEvent onResumed;
    Callback<> onOneShotHide;  // runs at the next hide, and is then forgotten

    // Only the first call counts.
    void Initialize(HUD& owner);
    Frame& Show(Callback<> onCompleted = {}, bool instant = false);
    Frame& Hide(Callback<> onCompleted = {}, bool instant = false);
    // These do nothing, and do not call back, when the frame is in that state already.
    Frame& Pause(Callback<> onCompleted = {}, bool instant = false);
    Frame& Resume(Callback<> onCompleted = {}, bool instant = false);

    virtual Frame& OnBack();
    virtual void SpecialTrigger(Callback<> onCompleted) { onCompleted(); }

    const std::string& ScreenID() const { return screenID; }
    bool HasTriggerSpecial() const { return hasTriggerSpecial; }
    FrameEvent& OnShowed() { return onShowed; }
    FrameEvent& OnHidden() { return onHidden; }
    FrameEvent& OnPaused() { return onPaused; }
    FrameEvent& OnResumed() { return onResumed; }
    Callback<>& OnOneShotHide() { return onOneShotHide; }

    bool Initialized() const { return initialized; }
    bool Showed() const { return showed; }
    bool Paused() const { return paused; }
    HUD* Hud() const { return hud; }

    virtual std::string GetCurrentNameFrame() const { return "Frame-Class"; }
    virtual std::string GetPreviousNameFrame() const { return namePreviousFrame.empty() ? "null" : namePreviousFrame; }
    Frame& SetPreviousNameFrame(std::string name);

protected:
    // It comes before the object is first activated, and so before OnCreate.
    virtual void OnInitialize(HUD& /*owner*/) {}
    virtual void OnShow(Callback<> onCompleted, bool instant);
    virtual void OnHide(Callback<> onCompleted, bool instant);
    virtual void OnPause(Callback<> onCompleted, bool /*instant*/) { onCompleted(); }
    virtual void OnResume(Callback<> onCompleted, bool /*instant*/) { onCompleted(); }

    // The end of an animated hide: it deactivates the object, then calls back.
    Callback<> DeactivateThen(Callback<> onCompleted);
    void RunOneShotHide() { std::exchange(onOneShotHide, {})(); }

private:
    void SetShowed(bool value);
    void SetPaused(bool value);

    bool initialized = false;
    bool showed = false;
    bool paused = false;
    Ref<HUD> hud;
    std::string namePreviousFrame;
};

}  // namespace GameSystem::Common::UI
