#include <optional>

#include "content/kit/kit.h"
#include "engine/scene/screen.h"

namespace kit {
namespace {

// Holds where its owner puts a piece, and moves it in from any edge of the screen that it would come closer to than
// the margin, on every shape of screen and while its panel grows or slides.
class InsideScreen : public Component {
public:
    explicit InsideScreen(float edgeMargin) : margin(edgeMargin) {}

    void OnLateFrame() override {
        RectTransform& rect = RectOf(*this);
        // Moved by its owner since the last frame: that is its place now.
        if (!applied || rect.AnchoredPosition() != *applied) place = rect.AnchoredPosition();
        rect.SetAnchoredPosition(place);
        applied = place;
        const RectTransform* parent = rect.ParentRect();
        if (!parent) return;

        // On the interface's canvas a world unit is a pixel, and the canvas's own scale turns units into pixels.
        const float pixels = margin * rect.Root().LocalScale().x;
        const auto corners = rect.WorldCorners();
        const Vector2 low = glm::min(Vector2(corners[0]), Vector2(corners[2]));
        const Vector2 high = glm::max(Vector2(corners[0]), Vector2(corners[2]));
        const Vector2 room = Screen::Size() - Vector2(pixels);
        const Vector2 shift = glm::max(Vector2(pixels) - low, Vector2(0.0f)) + glm::min(room - high, Vector2(0.0f));
        const Vector3 scale = parent->WorldScale();
        if (shift == Vector2(0.0f) || scale.x == 0.0f || scale.y == 0.0f) return;
        applied = place + shift / Vector2(scale);
        rect.SetAnchoredPosition(*applied);
    }

private:
    float margin;
    Vector2 place{0.0f};
    std::optional<Vector2> applied;
};

}  // namespace

void KeepInsideScreen(const Component& piece, float margin) {
    piece.GetObject().AddComponent<InsideScreen>(margin);
}

}  // namespace kit
