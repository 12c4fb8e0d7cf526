#pragma once

#include "ui/buttons/button_base.h"
#include "ui/frames/hud.h"

namespace GameSystem::Common::UI {

// Makes the ButtonBase on its object act on the frame that it lies in.
class FrameButton : public Component {
public:
    Ref<Frame> frame;  // the nearest above it unless linked

    void OnStart() override {
        if (!frame) frame = GetComponentInParent<Frame>();
        if (auto* button = GetComponent<ButtonBase>()) button->AddEvent({this, &FrameButton::OnClick});
    }

protected:
    virtual void Close(HUD& hud) = 0;

private:
    // A frame that is on its way out can still be tapped; that must not close the one below it as well.
    void OnClick() {
        if (frame && frame->Hud() && frame->Showed()) Close(*frame->Hud());
    }
};

class ButtonBack : public FrameButton {
protected:
    void Close(HUD& hud) override { hud.Back(); }
};

class ButtonClose : public FrameButton {
protected:
    void Close(HUD& hud) override { hud.Hide(frame.Get()); }
};

}  // namespace GameSystem::Common::UI
