#pragma once

#include "engine/scene/component.h"
#include "ui/tutorials/tutorial_infor.h"

class ParticleSystem;
class Text;

namespace Halvek::Tutorial {

enum class MoveType { PingPong, None };

// The hand that swings to and fro beside a tutorial's target, with an effect on the target and a caption. Its picture
// points to the right when it is not turned. It moves in real time.
class TutorialPointer : public Component {
public:
    // The distances here are in lengths of this many canvas units, so that they look the same on every screen.
    static constexpr float kUnitLength = 100.0f;

    float _secondsForOneLength = 20.0f;  // one way of the swing
    float _distance = 1.0f;              // half the travel of a diagonal swing
    PointerPos _pointDir = PointerPos::TopRight;
    MoveType _pointMoveType = MoveType::PingPong;
    Ref<ParticleSystem> efx;
    Ref<Text> descriptionText;
    float _baseAngle = 225.0f;   // degrees
    float multiDistance = 1.0f;  // from the target

    ParticleSystem* Efx() const { return efx; }

    void SetData(Vector3 scale, float distanceValue, std::string_view description, float sizeEffect);
    void SetScale(Vector3 scale);
    void SetDescription(std::string_view description);
    void SetMultiDistance(float distance) { multiDistance = distance; }
    void SetEffectSize(float size);

    // Shows it at a fixed world position, from one of the two diagonals.
    void SetRootPos(PointerPos pos, Vector2 pointedObjPos);
    // Shows it at a target, which it then follows.
    void SetRootPos(PointerPos pos, Transform& target);

    void Active(bool isActive);
    void Deactive() { Active(false); }
    // Puts the caption above the pointer and fades it in.
    void SetPosDescription();

    void Calculate();
    void DoMove();

    void OnLateFrame() override;

private:
    float WorldUnit() const;
    Vector2 Diagonal() const;
    void TurnTowards(PointerPos pos, Vector2 point, float distance);
    void SwingDiagonally();

    // In the world.
    Vector2 _rootPos{0.0f};
    Vector2 _front{0.0f};
    Vector2 _back{0.0f};
    Ref<Transform> _target;
};

}  // namespace Halvek::Tutorial
