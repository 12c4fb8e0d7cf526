/*
 * Places the tutorial's hand beside its target and swings it between two world points, _front and
 * _back. Both SetRootPos overloads work out those points, move the hand once and then activate it.
 * With a target set, OnLateFrame repeats Calculate and DoMove, so the hand follows the target.
 * Without one, Calculate changes nothing and the points from the fixed position stay in use.
 */
#include "ui/tutorials/tutorial_pointer.h"

#include "engine/canvas/text/text.h"
#include "engine/motion/motion.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_time.h"

namespace Halvek::Tutorial {

namespace {

constexpr Vector2 kCaptionOffset{0.0f, 150.0f};
constexpr float kCaptionFadeSeconds = 0.5f;

bool IsDiagonal(PointerPos pos) {
    return pos == PointerPos::TopRight || pos == PointerPos::BottomLeft;
}

Vector2 SideDirection(PointerPos pos) {
    switch (pos) {
        case PointerPos::Top: return {0.0f, 1.0f};
        case PointerPos::Bottom: return {0.0f, -1.0f};
        case PointerPos::Left: return {-1.0f, 0.0f};
        default: return {1.0f, 0.0f};
    }
}

}  // namespace

void TutorialPointer::SetData(Vector3 scale, float distanceValue, std::string_view description, float sizeEffect) {
    SetScale(scale);
    SetMultiDistance(distanceValue);
    SetDescription(description);
    SetEffectSize(sizeEffect);
}

void TutorialPointer::SetScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

void TutorialPointer::SetDescription(std::string_view description) {
    descriptionText->SetText(description);
}

void TutorialPointer::SetEffectSize(float size) {
    efx->SetStartSize(size);
}

void TutorialPointer::SetRootPos(PointerPos pos, Vector2 pointedObjPos) {
    GetTransform().SetAsLastSibling();
    if (IsDiagonal(pos)) TurnTowards(pos, pointedObjPos, 1.0f);
    SwingDiagonally();
    DoMove();
    Active(true);
}

void TutorialPointer::SetRootPos(PointerPos pos, Transform& target) {
    GetTransform().SetAsLastSibling();
    efx->SetActive(true);
    efx->GetTransform().SetPosition(target.Position());
    _target = target;
    _pointDir = pos;
    Calculate();
    // The hand must be in place before Active, which sets the caption from the hand's current
    // anchored position.
    DoMove();
    Active(true);
}

void TutorialPointer::Active(bool isActive) {
    SetActive(isActive);
    efx->SetActive(isActive);
    descriptionText->SetActive(isActive);
    SetPosDescription();
}

void TutorialPointer::SetPosDescription() {
    RectOf(*descriptionText).SetAnchoredPosition(RectOf(*this).AnchoredPosition() + kCaptionOffset);
    // An earlier fade must not go on driving the alpha beside the new one.
    Motion::KillAllOf(descriptionText);
    descriptionText->SetAlpha(0.0f);
    // Real time, because TutorialUI can set the time scale to 0 while the pointer shows.
    Motion::Fade(Ref<Graphic>(descriptionText), 1.0f, kCaptionFadeSeconds).SetRealTime();
}

void TutorialPointer::Calculate() {
    if (!_target || _pointDir == PointerPos::None) return;
    const Vector2 point(_target->Position());
    if (IsDiagonal(_pointDir)) {
        TurnTowards(_pointDir, point, multiDistance);
        SwingDiagonally();
        return;
    }
    const Vector2 outwards = SideDirection(_pointDir) * WorldUnit();
    // With a unit of 100 and a multiDistance of 1, a hand on the right swings between 100 and 200
    // to the right of the target.
    _rootPos = point + outwards * multiDistance;
    _front = _rootPos;
    _back = _rootPos + outwards;
}

void TutorialPointer::DoMove() {
    if (_pointMoveType == MoveType::PingPong) {
        // A triangle wave from 0 to 1 and back. At 20 seconds one way, 10 seconds give 0.5, 20
        // give 1 (at _back), 30 give 0.5 and 40 give 0 again.
        const float there = 1.0f - std::abs(Repeat(Time::UnscaledNow() / _secondsForOneLength, 2.0f) - 1.0f);
        GetTransform().SetPosition({Lerp(_front, _back, glm::smoothstep(0.0f, 1.0f, there)), 0.0f});
    } else if (_target) {
        // This runs on each late frame, so Play is called only when the effect has stopped.
        if (!efx->IsEmitting()) efx->Play();
        GetTransform().SetPosition(_target->Position());
    } else if (efx->IsEmitting()) {
        efx->Stop();
    }
}

void TutorialPointer::OnLateFrame() {
    Calculate();
    DoMove();
}

float TutorialPointer::WorldUnit() const {
    // Canvas units become world units through the parent's scale.
    const Transform* parent = GetTransform().Parent();
    return kUnitLength * (parent ? parent->WorldScale().x : 1.0f);
}

// One unit long, from the top right towards the target.
Vector2 TutorialPointer::Diagonal() const {
    // The default 225 gives 315 degrees, so sine and negated cosine are both about -0.71: down and
    // to the left.
    const float angle = std::abs(_baseAngle + 90.0f) * kDegreesToRadians;
    return Vector2(std::sin(angle), -std::cos(angle)) * WorldUnit();
}

void TutorialPointer::TurnTowards(PointerPos pos, Vector2 point, float distance) {
    const bool isAbove = pos == PointerPos::TopRight;
    Vector3 angles = GetTransform().LocalEulerAngles();
    // From the bottom left the picture turns half round: 225 + 180 = 405, which is 45 degrees, up
    // and to the right.
    angles.z = isAbove ? _baseAngle : _baseAngle + 180.0f;
    GetTransform().SetLocalEulerAngles(angles);
    _rootPos = point + Diagonal() * (isAbove ? -distance : distance);
}

void TutorialPointer::SwingDiagonally() {
    // The root is the middle of this swing, whereas a swing at a side starts from it.
    _front = _rootPos + Diagonal() * _distance;
    _back = _rootPos - Diagonal() * _distance;
}

}  // namespace Halvek::Tutorial
