#pragma once

#include "engine/canvas/graphics/graphic.h"

// The studio's setters for things on screen. Each gives its target back.
namespace RectTransformExtension {

inline RectTransform& rectTransform(const Component& component) {
    return RectOf(component);
}

inline RectTransform& SetAnchorXPosition(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    return rect;
}

// For a graphic or a sprite renderer.
template <class Target>
Target& SetColor(Target& target, Color color) {
    target.SetColor(color);
    return target;
}

template <class Target>
Target& SetAlpha(Target& target, float alpha) {
    return SetColor(target, target.GetColor().WithAlpha(alpha));
}

}  // namespace RectTransformExtension
