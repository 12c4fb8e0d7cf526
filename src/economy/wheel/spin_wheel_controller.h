#pragma once

#include <vector>

#include "economy/hub/prize_window.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/curve.h"
#include "engine/storage/record.h"

namespace Nimbrel {

class RewardItemComponent;

// A prize wheel that turns once for each rewarded video, and pays the segment that comes to rest under its pointer. The
// segments run clockwise, with the first under the pointer while the wheel is unturned.
//
// A spin that is cut short, by closing the window, leaving the scene or quitting, jumps to its end and pays at once.
class SpinWheelController : public PrizeWindow {
public:
    struct RewardItem {
        Sprite icon;
        int count = 0;  // coins

        FIELDS(icon, count)
    };

    std::vector<RewardItem> rewards;
    std::vector<Ref<RewardItemComponent>> rewardItemComponents;  // a label for each reward
    Ref<Transform> Wheel;
    AnimationCurve Curve;                    // the spin's progress over its time; it ends when this reaches 1
    Ref<Collider2D> SpinWheelArrowCollider;  // on only during a spin

    // Labels the segments.
    void ApplyValues();
    void Init() { ApplyValues(); }

    // Asks for a video, and spins if it is watched.
    void TurnWheel();
    bool IsSpinning() const { return _isStarted; }
    void AlignWheelToCamera();
    void SettleWheel();
    // Pays and shows what lies under the pointer after a turn by that many segments.
    void ShowResult(int resultIndex);

    void Close();

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnQuit() override { FinishSpin(); }

private:
    void StartSpin();
    void ShowProgress(float progress);
    void FinishSpin();

    bool _isStarted = false;
    float _startAngle = 0.0f;
    float _endAngle = 0.0f;
    int _randomRewardIndex = 0;
    float _currentRotationTime = 0.0f;
    float _maxRotationTime = 7.492f;  // seconds
};

// The label of one segment.
class RewardItemComponent : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> CountText;

    void SetData(const SpinWheelController::RewardItem& reward);
};

}  // namespace Nimbrel
