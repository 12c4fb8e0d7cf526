#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/bounds.h"

namespace Corvane::Brakkan {

class CharacterBehaviour;
class HealthbarBehaviour;

// Where things in the world are drawn on the screen, in pixels, through the camera as it stands in this frame, so that
// what must be read can be kept apart whatever the view.

// The upright box around the corners of `local`, a rectangle in the plane of the space that `toWorld` maps from.
Rect ScreenRectOf(const Camera& camera, const Matrix4& toWorld, const Rect& local);
Rect ScreenRectOf(const Camera& camera, const Bounds& box);
// A bar with its shield and its number; none while it does not show.
std::optional<Rect> ScreenRectOf(const Camera& camera, const HealthbarBehaviour& bar);
// The figure and the bar of the player; none while it is not there.
std::optional<Rect> PlayerOnScreen(const Camera& camera, const CharacterBehaviour& player);

// Every bar that shows: the player's and those of the room's enemies.
std::vector<Rect> HealthBarsOnScreen(const Camera& camera);
// The counters, the room markers and the pause button of the in-run page, while it shows.
std::vector<Rect> RunInterfaceOnScreen();

Rect Grown(const Rect& rect, float margin);
Rect Joined(const Rect& a, const Rect& b);
Rect Moved(Rect rect, Vector2 pixels);
bool IsWithin(const Rect& rect, const Rect& area);
// The room kept between two things that must both be read: 1 per cent of the screen's height.
float ReadingGap();

}  // namespace Corvane::Brakkan
