/*
 * Finds each damage number a place by comparing the screen rectangles that numbers, bars and
 * interface are drawn in. Spawn hands a new number to Place, which runs FindPlace against
 * everything, then once more with other numbers allowed underneath. After that, OnLateFrame checks
 * the listed numbers again and moves or hides those that have come to collide. Both work on
 * `showing`, which is cleared of finished entries before its numbers are measured.
 */
#include "player/common/damage_numbers.h"

#include <algorithm>

#include "engine/canvas/text/text.h"
#include "engine/scene/screen.h"
#include "player/common/screen_rects.h"
#include "tween/floating_texts/floating_text_controller.h"
#include "tween/floating_texts/floating_text_hit_behavior.h"

namespace Corvane::Brakkan {
namespace {

// Places tried around the landing point, in half its height or half its width. Numbers rise from a hit, so a place
// below counts as farther.
constexpr int kMostRises = 12;
constexpr int kMostDrops = 4;
constexpr int kMostSideSteps = 6;
// With a half height of 20 pixels, one step down counts as 32, so a step up (20) and even a side
// step of 30 are tried before it.
constexpr float kDropCost = 1.6f;

// The world matrix `root` would have at `position`, which is already in world space: the parent
// adds its rotation and scale, but not its own position.
Matrix4 PoseAt(const Transform& root, Vector3 position, Quaternion localRotation, Vector3 localScale) {
    const Transform* parent = root.Parent();
    const Quaternion rotation = parent ? parent->Rotation() * localRotation : localRotation;
    const Vector3 scale = parent ? parent->WorldScale() * localScale : localScale;
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1.0f), scale);
}

// Where it is drawn if it stands at `position`, over the whole of its animation: stamped on large and askew, and
// settled.
Rect Footprint(const Camera& camera, const FloatingTextBaseBehavior& number, Vector3 position) {
    const Transform& root = number.GetTransform();
    const Text& label = *number.textRef;
    const Rect bounds = label.TextBounds();
    const auto* stamped = dynamic_cast<const StampedText*>(&number);
    // The stamped and settled poses belong to the root, so they fit only a label that sits on the
    // root itself. For others the label's present matrix is slid along by the distance moved.
    if (!stamped || &label.GetTransform() != &root) {
        const Matrix4 moved = glm::translate(Matrix4(1.0f), position - root.Position());
        return ScreenRectOf(camera, moved * label.GetTransform().LocalToWorld(), bounds);
    }
    const Matrix4 stampedOn = PoseAt(root, position, stamped->StampedRotation(), stamped->StampedScale());
    const Matrix4 settled = PoseAt(root, position, StampedText::SettledRotation(), stamped->DefaultScale());
    return Joined(ScreenRectOf(camera, stampedOn, bounds), ScreenRectOf(camera, settled, bounds));
}

bool Meets(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&rect](const Rect& other) { return rect.Overlaps(other); });
}

struct Shift {
    Vector2 steps;  // half widths to the right, half heights up
    float cost;
};

// The grid has 17 rows of 13 places, 221 in all. The zero shift costs nothing and comes first, so
// a number that is clear where it stands is not moved.
std::vector<Shift> ShiftsNearestFirst(Vector2 step) {
    std::vector<Shift> shifts;
    for (int up = -kMostDrops; up <= kMostRises; ++up) {
        for (int side = -kMostSideSteps; side <= kMostSideSteps; ++side) {
            const Vector2 steps(static_cast<float>(side), static_cast<float>(up));
            const Vector2 pixels = steps * step * Vector2(1.0f, up < 0 ? kDropCost : 1.0f);
            shifts.push_back({steps, glm::dot(pixels, pixels)});
        }
    }
    // Stable, so that equal costs keep the order of the loops: one step left is tried before one
    // step right.
    std::ranges::stable_sort(shifts, {}, &Shift::cost);
    return shifts;
}

// What a number may not cover besides another number: the health bars, and the interface along the top.
std::vector<Rect> FixedOnScreen(const Camera& camera) {
    std::vector<Rect> fixed = HealthBarsOnScreen(camera);
    std::ranges::copy(RunInterfaceOnScreen(), std::back_inserter(fixed));
    return fixed;
}

}  // namespace

FloatingTextBaseBehavior* DamageNumbers::Spawn(std::string_view kind, std::string_view text, Vector3 position) {
    FloatingTextBaseBehavior* number = FloatingTextController::SpawnFloatingText(kind, text, position);
    // A number returned here without being placed never enters `showing`, so later ones do not
    // make way for it.
    if (!number || !number->textRef || !instance) return number;
    return instance->Place(*number) ? number : nullptr;
}

bool DamageNumbers::Place(FloatingTextBaseBehavior& number) {
    // The footprints below dereference the entries, so those whose object is gone have to leave
    // first. A copy handed out again is active and passes this check, hence the separate Forget;
    // otherwise it would be listed twice.
    ForgetFinished();
    Forget(number);  // a copy that was showing before, and has been handed out again
    const Camera* camera = Camera::Main();
    if (camera) {
        const std::vector<Rect> fixed = FixedOnScreen(*camera);
        const std::vector<Rect> others = OthersOnScreen(*camera, number);
        const std::optional<Vector3> clear = FindPlace(*camera, number, fixed, others, false);
        // The second search may cover other numbers, but still no bar and no interface. If that
        // fails too, the new number is hidden and not listed.
        const std::optional<Vector3> place = clear ? clear : FindPlace(*camera, number, fixed, others, true);
        if (!place) {
            number.SetActive(false);
            return false;
        }
        number.GetTransform().SetPosition(*place);
        if (!clear) {
            const Rect taken = Grown(Footprint(*camera, number, *place), ReadingGap());
            // The new number is not in the list yet, so it cannot switch itself off here. The
            // hidden ones are erased after the loop, because erasing inside it would invalidate
            // the iteration.
            for (const Ref<FloatingTextBaseBehavior>& other : showing) {
                if (taken.Overlaps(Footprint(*camera, *other, other->GetTransform().Position()))) {
                    other->SetActive(false);
                }
            }
            ForgetFinished();
        }
    }
    showing.emplace_back(number);
    return true;
}

void DamageNumbers::OnLateFrame() {
    if (showing.empty()) return;
    ForgetFinished();
    const Camera* camera = Camera::Main();
    if (!camera) return;

    // Bars move with their figures, and the view with the player. The older numbers keep their places.
    const std::vector<Rect> fixed = FixedOnScreen(*camera);
    std::vector<Rect> placed;
    // Oldest first, each is compared only with those already passed in this frame, so the newer of
    // two gives way. Unlike in Place, one without a clear spot is hidden instead of pushing others
    // out.
    for (const Ref<FloatingTextBaseBehavior>& number : showing) {
        const Rect drawn = Grown(Footprint(*camera, *number, number->GetTransform().Position()), ReadingGap());
        if (Meets(drawn, fixed) || Meets(drawn, placed)) {
            const std::optional<Vector3> place = FindPlace(*camera, *number, fixed, placed, false);
            if (!place) {
                number->SetActive(false);
                // Left out of `placed`, it takes no room from the newer ones; the next
                // ForgetFinished drops it from the list.
                continue;
            }
            number->GetTransform().SetPosition(*place);
        }
        // Measured again, since it may have moved, and stored without the gap: the number tested
        // against it brings the gap along, and with both the distance would double.
        placed.push_back(Footprint(*camera, *number, number->GetTransform().Position()));
    }
}

std::optional<Vector3> DamageNumbers::FindPlace(const Camera& camera, const FloatingTextBaseBehavior& number,
                                                const std::vector<Rect>& fixed, const std::vector<Rect>& numbers,
                                                bool mayCoverNumbers) const {
    const Vector3 start = number.GetTransform().Position();
    const Rect landed = Footprint(camera, number, start);
    const Rect screen = Rect::FromCorners(Vector2(0.0f), Screen::Size());
    // Off the screen, it hides nothing.
    if (!landed.Overlaps(screen)) return start;

    // What a step along the view's axes does on the screen.
    const Transform& view = camera.GetTransform();
    // Shifts are chosen in pixels but applied in the world, so one unit along each view axis is
    // measured. Both axes keep the depth, so the ratio holds for the whole shift.
    const Vector2 origin(camera.WorldToScreenPoint(start));
    const float rightPixels = Vector2(camera.WorldToScreenPoint(start + view.Right())).x - origin.x;
    const float upPixels = Vector2(camera.WorldToScreenPoint(start + view.Up())).y - origin.y;
    // Below one pixel per unit, the divisions at the end would throw the number far away or divide
    // by zero.
    if (std::abs(rightPixels) < 1.0f || std::abs(upPixels) < 1.0f) return std::nullopt;

    const float gap = ReadingGap();
    // Two steps move it by its own size and the gap: 80 by 30 pixels with a gap of 10 gives steps
    // of 45 by 20.
    const Vector2 step = (landed.Size() + gap) * 0.5f;
    for (const Shift& shift : ShiftsNearestFirst(step)) {
        const Vector2 pixels = shift.steps * step;
        const Rect moved = Moved(landed, pixels);
        const Rect kept = Grown(moved, gap);
        // The gap is kept from bars and interface, but not from the screen's edge, where `moved`
        // only has to fit.
        if (!IsWithin(moved, screen) || Meets(kept, fixed)) continue;
        if (!mayCoverNumbers && Meets(kept, numbers)) continue;
        // At 60 pixels per unit, a shift of 30 pixels up becomes half a unit along the view's up
        // axis.
        return start + view.Right() * (pixels.x / rightPixels) + view.Up() * (pixels.y / upPixels);
    }
    return std::nullopt;
}

std::vector<Rect> DamageNumbers::OthersOnScreen(const Camera& camera, const FloatingTextBaseBehavior& except) const {
    std::vector<Rect> drawn;
    for (const Ref<FloatingTextBaseBehavior>& other : showing) {
        if (other.Get() != &except) drawn.push_back(Footprint(camera, *other, other->GetTransform().Position()));
    }
    return drawn;
}

void DamageNumbers::Forget(const FloatingTextBaseBehavior& number) {
    std::erase_if(showing, [&number](const Ref<FloatingTextBaseBehavior>& other) { return other.Get() == &number; });
}

// An inactive parent counts as finished too, as does a number that Place or OnLateFrame has
// switched off.
void DamageNumbers::ForgetFinished() {
    std::erase_if(showing, [](const Ref<FloatingTextBaseBehavior>& number) {
        return !number || !number->GetObject().IsActiveInHierarchy();
    });
}

}  // namespace Corvane::Brakkan
