/*
 * Builds an overlay canvas that takes taps, and the helpers with which the canvas tests fill it.
 * MakeRect places a child by its lower left corner, Make puts a component on such a child, and
 * AddTo adds another beside an existing one. IsAt then checks the outcome in pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/screen.h"
#include "support/matchers.h"
#include "support/pointer.h"

// An overlay canvas on a screen of 540 by 960, where a unit is a pixel.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() {
        canvas = root.GetObject().AddComponent<Canvas>();
        root.GetObject().AddComponent<GraphicRaycaster>();
    }

    // `area` runs from the parent's lower left corner.
    static RectTransform& MakeRect(Transform& parent, const Rect& area) {
        RectTransform& rect = RectOf(Object::Create<RectTransform>("Part", &parent));
        rect.Pin({0.0f, 0.0f}, area.Min(), area.Size());
        return rect;
    }

    template <class T, class... Args>
    static T& Make(Transform& parent, const Rect& area, Args&&... args) {
        return MakeRect(parent, area).GetObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    static T& AddTo(const Component& sibling, Args&&... args) {
        return sibling.GetObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    static Button& MakeButton(Transform& parent, const Rect& area, int& clicks) {
        auto& button = AddTo<Button>(Make<Image>(parent, area));
        // The counter is held by reference, so it has to outlive the button.
        button.onClick.Add(Unowned([&clicks] { ++clicks; }));
        return button;
    }

    static testing::AssertionResult IsAt(const Component& component, const Rect& pixels) {
        const auto corners = RectOf(component).WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right. A failed first check is
        // returned as it is, so its message survives.
        const testing::AssertionResult min = IsNear(Vector2(corners[0]), pixels.Min(), 0.05f);
        return min ? IsNear(Vector2(corners[2]), pixels.Max(), 0.05f) : min;
    }

    // Initialised before the constructor body, which hangs the canvas on it.
    RectTransform& root = RectOf(Object::Create<RectTransform>("Canvas"));
    Ref<Canvas> canvas;
};
