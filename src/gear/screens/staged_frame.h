#pragma once

#include "gear/screens/gear_ui.h"

// A frame that celebrates something. Its groups grow at one point and move to their places, one after another, and
// only then can it be tapped away. The groups and the points are siblings.
class StagedFrame : public FerrowFrame {
public:
    float timeAppear = 1.0f;  // seconds
    float timeMove = 0.5f;    // seconds
    Ref<Transform> appearPoint;
    Ref<Transform> topPoint;
    Ref<Transform> topTrans;
    Ref<Transform> statsTrans;  // comes last, and grows where it stands
    Ref<ButtonBase> closeButton;
    Ref<Object> tabtoHideGO;

    Frame& OnBack() override;
    void OnCreate() override;

protected:
    struct Stage {
        Transform& group;
        Transform& place;
    };

    // The groups that move, in their order.
    virtual std::vector<Stage> Stages() const { return {{*topTrans, *topPoint}}; }
    virtual void Close() { Hide(); }

    void ResetStages();
    void PlayStages();

    void OnHide(Callback<> onCompleted, bool instant) override;

    Motion sequence;

private:
    Motion Grow(Transform& group) const;
    void AllowClosing(bool isAllowed);
};
