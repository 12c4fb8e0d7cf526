/*
 * Finds what can be read and tapped by probing points on the shown graphics. Each public query
 * builds a `Snapshot`, which updates the layout and collects the contents once, so its answers
 * agree with each other. Text counts as visible where nothing opaque covers a probe, while a tap
 * is followed through the same raycast and press target that decide what it reaches.
 */
#include "engine/canvas/canvas_queries.h"

#include <algorithm>

#include "engine/canvas/canvas_contents.h"
#include "engine/canvas/events/pointer_press.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"

namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kOpaqueAlpha = 0.97f;
// Fractions of a rectangle at which it is probed, the middle first.
constexpr std::array<float, 5> kProbes{0.5f, 0.27f, 0.73f, 0.08f, 0.92f};

// A group at 0.5, a graphic at 0.8 and a tint alpha of 0.1 give 0.04, which is below the faintest
// alpha that counts as visible.
float AlphaOf(const ShownGraphic& shown) {
    return shown.groupAlpha * shown.graphic->Alpha() * shown.graphic->Tint().a;
}

bool IsInteractable(const Object& control) {
    return std::ranges::any_of(control.Components(), [](const auto& component) {
        const IPointerHandler* handler = EventSystem::AsHandler<IPointerDownHandler>(*component);
        // The click handler is asked only if the component does not handle presses. One willing
        // component makes the object interactable.
        if (!handler) handler = EventSystem::AsHandler<IPointerClickHandler>(*component);
        return handler && handler->IsInteractable();
    });
}

// One look at the canvases, laid out as the next drawing would show them.
class Snapshot {
public:
    Snapshot() {
        // Must come before collecting, or the probes would use rectangles from before the latest
        // changes.
        Canvas::ForceUpdate();
        contents.CollectAll();
    }

    const std::vector<ShownGraphic>& Graphics() const { return contents.Graphics(); }

    std::vector<CanvasQueries::VisibleText> VisibleTexts() const {
        std::vector<CanvasQueries::VisibleText> texts;
        for (const ShownGraphic& shown : Graphics()) {
            auto* label = dynamic_cast<Text*>(shown.graphic);
            if (!label || AlphaOf(shown) < kFaintestAlpha) continue;
            std::string text = label->PlainText();
            if (text.find_first_not_of(" \n") == std::string::npos) continue;
            if (FindPoint(shown, [&](Vector2 at) { return !IsCovered(shown, at); })) {
                texts.push_back({label, std::move(text)});
            }
        }
        return texts;
    }

    std::optional<Vector2> TapPoint(const Object& object) const {
        // A disabled event system rules out taps, but having none at all does not, so the query
        // also works without one.
        if (EventSystem::Current() && !EventSystem::Current()->IsActiveAndEnabled()) return std::nullopt;
        for (const ShownGraphic& shown : Graphics()) {
            // Only the group's fade counts here, not the graphic's own alpha or tint, because
            // `CatchesPointer` does not look at those either.
            if (shown.groupAlpha < kFaintestAlpha || !shown.rect->IsChildOf(object.GetTransform())) continue;
            if (const auto point = FindPoint(shown, [&](Vector2 at) { return TapReaches(object, shown, at); })) {
                return point;
            }
        }
        return std::nullopt;
    }

private:
    // The first probe of a graphic that is on the screen, is not masked away and passes the test.
    template <class Test>
    std::optional<Vector2> FindPoint(const ShownGraphic& shown, Test test) const {
        const auto* label = dynamic_cast<const Text*>(shown.graphic);
        // Text that takes no pointer is probed where its letters are, as its rectangle may be far
        // larger and mostly empty.
        const Rect area = label && !label->raycastTarget ? label->TextBounds() : shown.rect->GetRect();
        const Rect screen = Rect::FromCorners({}, Screen::Size());
        // Up to 25 probes, row by row from the middle one. On an area 100 wide, the first row
        // tries 50, 27, 73, 8 and 92.
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                Vector3 point = shown.rect->TransformPoint({area.Min() + area.Size() * Vector2(x, y), 0.0f});
                // In the world the transformed point is a world position and has to be projected.
                // On an overlay it is already in screen pixels.
                if (const Camera* camera = shown.GetCamera()) point = camera->WorldToScreenPoint(point);
                if (screen.Contains(point) && contents.UnmaskedPoint(shown, point) && test(point)) return point;
            }
        }
        return std::nullopt;
    }

    bool IsCovered(const ShownGraphic& shown, Vector2 screenPoint) const {
        // `shown` must be an element of the snapshot's own list, since the address after it is
        // taken as the start of what is drawn later. For the last graphic the range is empty.
        return std::any_of(&shown + 1, Graphics().data() + Graphics().size(), [&](const ShownGraphic& above) {
            // Additive graphics brighten what is behind them and so do not hide it.
            if (AlphaOf(above) < kOpaqueAlpha || above.graphic->GetMaterial() == GraphicMaterial::Additive)
                return false;
            const std::optional<Vector2> point = contents.UnmaskedPoint(above, screenPoint);
            return point && above.graphic->OpacityAt(*point) >= kOpaqueAlpha;
        });
    }

    bool TapReaches(const Object& object, const ShownGraphic& shown, Vector2 screenPoint) const {
        const ShownGraphic* hit = contents.Raycast(screenPoint);
        const Object* reached = PointerPress::TargetOf(hit ? &hit->rect->GetObject() : nullptr);
        const Object* own = PointerPress::TargetOf(&object);
        // The object is a frame around the control that was reached. If the object is itself a
        // press target, reaching another control inside it does not count.
        const bool isHeld = reached && own != &object && reached->GetTransform().IsChildOf(object.GetTransform());
        if (reached && (reached == own || isHeld)) return IsInteractable(*reached);

        // The controls that steer hand their presses on to buttons in the world.
        const bool isSteering =
            reached && reached->GetComponent<IDragHandler>() && !reached->GetComponent<IPointerClickHandler>();
        // The tap did not reach the object's own control. That is accepted only in the world,
        // where the press may still arrive if no graphic was hit or a steering control was.
        if (own) return shown.isInWorld && (!hit || isSteering) && IsInteractable(*own);

        // An object tied to a click handler above or below it does not count as plain, so a missed
        // control is not reported as tappable.
        const bool hasControl = object.GetComponentInParent<IPointerClickHandler>() ||
                                object.GetComponentInChildren<IPointerClickHandler>();
        // Both pointers lie in the same list, so a lower or equal address means the hit is this
        // graphic or one drawn before it.
        const bool isUncovered = !hit || hit <= &shown;
        return !hasControl && shown.TakesPointer() && isUncovered && (!reached || IsInteractable(*reached));
    }

    CanvasContents contents;
};

}  // namespace

std::vector<CanvasQueries::VisibleText> CanvasQueries::VisibleTexts() {
    return Snapshot().VisibleTexts();
}

std::vector<CanvasQueries::Control> CanvasQueries::Controls() {
    const Snapshot snapshot;
    const std::vector<VisibleText> texts = snapshot.VisibleTexts();
    std::vector<const Object*> seen;
    std::vector<Control> controls;
    for (const ShownGraphic& shown : snapshot.Graphics()) {
        Object* control = PointerPress::TargetOf(&shown.rect->GetObject());
        if (!control || std::ranges::find(seen, control) != seen.end()) continue;
        // Noted before the tests below, so a control made of several graphics is probed once even
        // if it fails.
        seen.push_back(control);

        const std::optional<Vector2> point = IsInteractable(*control) ? snapshot.TapPoint(*control) : std::nullopt;
        if (!point) continue;
        const auto label = std::ranges::find_if(texts, [&](const VisibleText& text) {
            // A caption's press target is the control it belongs to, which is how text and control
            // are matched. The first match in drawing order wins.
            return PointerPress::TargetOf(&text.label->GetObject()) == control;
        });
        controls.push_back({control, label != texts.end() ? label->text : "", *point});
    }
    return controls;
}

std::optional<Vector2> CanvasQueries::TapPoint(const Object& object) {
    return Snapshot().TapPoint(object);
}
