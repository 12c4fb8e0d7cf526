#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Corvane::Brakkan {

// A rectangle as the camera sees it: its middle along the view's right and up axes, and its size, in world units.
// Things that stand near each other are far nearer to one another than to the camera, so the view's slant is left
// out.
struct ViewBox {
    static constexpr float kGap = 0.08f;  // units kept between two things that must both be read

    Vector2 centre{0.0f};
    Vector2 size{0.0f};

    bool Overlaps(const ViewBox& other) const;
    bool IsClearOf(const std::vector<ViewBox>& others) const;
};

ViewBox BoxAt(const Transform& view, Vector3 position, Vector2 size);

// The player's health bar and its figure, which nothing may hide. None while the bar is not shown.
std::vector<ViewBox> PlayersHealthInView(const Transform& view);

}  // namespace Corvane::Brakkan
