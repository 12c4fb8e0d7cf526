#pragma once

#include "ui/frames/frame.h"
#include "ui/transitions/ferrow_transition.h"

namespace GameSystem::Common::UI {

// A frame that comes, goes, pauses and resumes with transitions. Each of the four is optional.
class FerrowFrame : public Frame {
public:
    Ref<FerrowAnimation> showAnimation;
    Ref<FerrowAnimation> hideAnimation;
    Ref<FerrowAnimation> pauseAnimation;
    Ref<FerrowAnimation> resumeAnimation;

    virtual Frame& SetAnimShow(bool /*isAnimated*/) { return *this; }
    virtual Frame& SetAnimHide(bool /*isAnimated*/) { return *this; }

protected:
    void OnInitialize(HUD& owner) override;
    void OnShow(Callback<> onCompleted, bool instant) override;
    void OnHide(Callback<> onCompleted, bool instant) override;
    void OnPause(Callback<> onCompleted, bool instant) override;
    void OnResume(Callback<> onCompleted, bool instant) override;
};

}  // namespace GameSystem::Common::UI
