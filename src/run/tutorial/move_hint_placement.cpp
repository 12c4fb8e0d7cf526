#include "run/tutorial/move_hint_placement.h"

#include <array>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "platform/controls/joystick.h"
#include "player/character_behaviour.h"
#include "player/common/screen_rects.h"

namespace Corvane::Brakkan {
namespace {

constexpr Vector2 kHandReach{100.0f, 45.0f};  // canvas units: as far as the hint's clip takes the hand from the middle
constexpr float kStep = 20.0f;                // canvas units between two tries
constexpr int kMostSteps = 40;

Rect ScreenRectOf(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
}

}  // namespace

void MoveHintPlacement::OnLateFrame() {
    if (!joystick || !joystick->tutorialPointer || !joystick->tutorialPointer->IsActiveSelf()) {
        restPosition.reset();
        return;
    }
    RectTransform& ring = joystick->backgroundImage->GetRectTransform();
    if (!restPosition) restPosition = ring.AnchoredPosition();
    if (const std::optional<Vector2> shift = ClearingShift()) ring.SetAnchoredPosition(*restPosition + *shift);
}

std::optional<Vector2> MoveHintPlacement::ClearingShift() const {
    const Camera* camera = Camera::Main();
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!camera || !player || !hand) return std::nullopt;
    // The figure's box is already wider than the figure, and a phone is narrow for the ring beside it.
    const std::optional<Rect> figure = PlayerOnScreen(*camera, *player);
    if (!figure) return std::nullopt;

    // The ring and everywhere that the hand goes about it, as they would be at the ring's rest.
    const RectTransform& ring = joystick->backgroundImage->GetRectTransform();
    const Rect ringNow = ScreenRectOf(ring);
    const float pixelsPerUnit = ringNow.width / ring.Size().x;
    if (!(pixelsPerUnit > 0.0f)) return std::nullopt;
    const Vector2 fromRest = (ring.AnchoredPosition() - *restPosition) * pixelsPerUnit;
    const Vector2 knob = joystick->handleImage->GetRectTransform().AnchoredPosition() * pixelsPerUnit;
    const Rect handAtRest = Moved(ScreenRectOf(hand->GetRectTransform()), -fromRest - knob);
    const Vector2 reach = kHandReach * pixelsPerUnit;
    const Rect handsWay{handAtRest.x - reach.x, handAtRest.y - reach.y, handAtRest.width + 2.0f * reach.x,
                        handAtRest.height + 2.0f * reach.y};
    const Rect hint = Joined(Moved(ringNow, -fromRest), handsWay);
    const Rect area = ScreenRectOf(RectOf(*joystick));

    // Never up, into the room where the enemies come from.
    for (int step = 0; step <= kMostSteps; ++step) {
        const float shift = kStep * static_cast<float>(step);
        for (const Vector2 move : {Vector2(0.0f, -shift), Vector2(shift, 0.0f), Vector2(-shift, 0.0f),
                                   Vector2(shift, -shift), Vector2(-shift, -shift)}) {
            const Rect placed = Moved(hint, move * pixelsPerUnit);
            if (IsWithin(placed, area) && !placed.Overlaps(*figure)) return move;
        }
    }
    return std::nullopt;
}

}  // namespace Corvane::Brakkan
