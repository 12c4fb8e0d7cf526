#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SizeFitter;

// Indices into a Vector2.
enum Axis { kHorizontal = 0, kVertical = 1 };

// The transform of an interface object: Object::Create<RectTransform>(name, parent). It is a rectangle held in its
// parent's by two anchors, which are fractions of the parent from its lower left corner. Its size is the span between
// the anchors plus the size delta, and its pivot lies at the anchored position from the anchors. A new one is 100 by
// 100 in the middle of its parent. Every change takes effect at once.
//
// On an overlay canvas, world positions are screen pixels.
class RectTransform final : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    // The canvas components of the object, which enter themselves here so that a frame never has to search for them.
    struct Attachments {
        Ref<Canvas> canvas;
        Ref<GraphicRaycaster> raycaster;
        Ref<CanvasGroup> group;
        Ref<RectMask> mask;
        Ref<Graphic> graphic;
        Ref<LayoutElement> layoutElement;
        Ref<LayoutGroup> layoutGroup;
        Ref<SizeFitter> sizeFitter;
        Ref<Component> control;  // see MarkAsControl
        bool awaitsLayout = false;
    };

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    Vector2 SizeDelta() const { return sizeDelta; }
    // Each of these leaves the others as they are.
    void SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPosition3D(Vector3 value);
    void SetSizeDelta(Vector2 value);

    // The lower left corner from the lower left anchor, and the upper right corner from the upper right one.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    // In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    // Sets the size delta that gives this size with the present anchors.
    void SetSize(Axis axis, float size);
    // Anchors that axis to an edge of the parent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Covers the parent but for a margin all round.
    void Stretch(float margin = 0.0f);
    // Puts both anchors and the pivot at one point, such as (0.5, 1) for the middle of the top edge.
    void Pin(Vector2 anchor, Vector2 position, Vector2 size);

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    // The upright rectangle around it in another transform's space.
    Rect BoundsIn(const Transform& space) const;
    // Where a screen point meets its plane. `camera` is null on an overlay canvas. Nothing when it is seen edge on, is
    // scaled to nothing or lies behind the camera.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // Null when the parent is missing or a plain transform.
    RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

    Attachments attached;

protected:
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Canvas;

    void FillScreen(float scaleFactor);
    void LeaveScreen();
    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void Resolve();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};
    Rect rect{-50.0f, -50.0f, 100.0f, 100.0f};
    std::optional<Vector2> screenSize;  // set on the root of an overlay canvas, which ignores its anchors
};

// The rectangle of an interface object. Throws for an object that was made with a plain transform.
RectTransform& RectOf(const Object& object);
RectTransform& RectOf(const Component& component);

// Makes all that is drawn on and under the component's rectangle a part of it for the pointer, so that a tap on its
// caption, badge or icon, also where those reach beyond it, reaches the control and never what lies behind.
void MarkAsControl(Component& control);
