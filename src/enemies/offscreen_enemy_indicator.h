#pragma once

#include "engine/canvas/graphics/image.h"
#include "tween/tween_handle.h"

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

// A marker at the edge of the screen that points at an enemy out of view. Its picture points to the right, and it is
// anchored to its parent's lower left corner.
class OffscreenEnemyIndicator : public Component {
public:
    Ref<Image> image;
    Ref<RectTransform> rect;

    // `parent` is stretched over the canvas, and the marker stays inside it.
    void Init(BaseEnemyBehavior& watched, const RectTransform& parent, const RectTransform& baseCanvasRect);
    void Show();
    void Hide();

    bool IsEnemyVisible() const { return isEnemyVisible; }
    bool IsTransparent() const { return isTransparent; }

    // Where the line from the middle of the viewport through `point` has an x, or a y, of `n`.
    static Vector2 MoveXToN(Vector2 point, float n);
    static Vector2 MoveYToN(Vector2 point, float n);

    void OnEnable() override;
    void OnFrame() override;

private:
    void PointAt(Vector2 viewportPoint);

    Ref<BaseEnemyBehavior> enemy;
    TweenHandle fadeCase;
    bool isEnemyVisible = true;
    bool isTransparent = true;
    Vector2 screenSize{1.0f};
    Vector2 parentViewportMin{0.0f};
    Vector2 parentViewportMax{1.0f};
};

}  // namespace Corvane::Brakkan
