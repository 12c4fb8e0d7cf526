/*
 * Turns things in the world into upright pixel rectangles by projecting their corners through the
 * camera and boxing the results. The overload for a health bar builds on the one for a flat
 * rectangle, and the player's and the enemies' queries build on that in turn. Pieces of the run
 * interface skip the camera, since their canvas is already in pixels. Whatever is missing or
 * hidden is left out rather than reported as an empty rectangle. The small helpers at the end
 * return new rectangles and change nothing that they are given.
 */
#include "player/common/screen_rects.h"

#include <array>

#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "run/pages/ui_game.h"
#include "run/rooms/active_room.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kGapShare = 0.01f;  // of the screen's height
constexpr float kShownAlpha = 0.01f;

// The box starts inside out, so the first corner sets both ends and later ones can only widen it.
// With no corners it would stay inside out; the callers pass four or eight.
Rect Around(std::span<const Vector3> corners, const Camera& camera) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector2 point(camera.WorldToScreenPoint(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

Rect DrawnRect(const Camera& camera, const Component& piece) {
    const RectTransform& rect = RectOf(piece);
    return ScreenRectOf(camera, rect.LocalToWorld(), rect.GetRect());
}

// Of the interface, whose canvas covers the screen in pixels.
Rect ScreenRectOf(const RectTransform& rect) {
    // Corners 0 and 2 are taken as opposite ones, which is enough only while the piece is not
    // rotated on the screen.
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
}

}  // namespace

Rect ScreenRectOf(const Camera& camera, const Matrix4& toWorld, const Rect& local) {
    // All four corners are needed because the view can turn the rectangle. A square seen turned by
    // 45 degrees has its Min and Max corners one above the other, and those two alone would give a
    // box of no width. The fourth component of 1 lets the matrix apply its translation.
    const std::array<Vector3, 4> corners{Vector3(toWorld * Vector4(local.Min(), 0.0f, 1.0f)),
                                         Vector3(toWorld * Vector4(local.Max(), 0.0f, 1.0f)),
                                         Vector3(toWorld * Vector4(local.x, local.Max().y, 0.0f, 1.0f)),
                                         Vector3(toWorld * Vector4(local.Max().x, local.y, 0.0f, 1.0f))};
    return Around(corners, camera);
}

Rect ScreenRectOf(const Camera& camera, const Bounds& box) {
    std::array<Vector3, 8> corners{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The bits of the index choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for
        // z. Index 5 is binary 101, which gives max x, min y and max z.
        corners[index] = {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y,
                          index & 4 ? box.max.z : box.min.z};
    }
    return Around(corners, camera);
}

std::optional<Rect> ScreenRectOf(const Camera& camera, const HealthbarBehaviour& bar) {
    const Transform* root = bar.HealthBarTransform();
    if (!root || !root->GetObject().IsActiveInHierarchy()) return std::nullopt;
    // The canvas group is optional; a bar without one is judged by its active state alone.
    if (bar.healthBarCanvasGroup && bar.healthBarCanvasGroup->Alpha() < kShownAlpha) return std::nullopt;

    Rect drawn = DrawnRect(camera, RectOf(*root));
    const std::initializer_list<const Component*> parts{bar.healthText.Get(), bar.shieldImage.Get()};
    for (const Component* part : parts) {
        // The number and the shield can reach beyond the bar's own rectangle, so each widens the
        // result, but only while it is active.
        if (part && part->GetObject().IsActiveInHierarchy()) drawn = Joined(drawn, DrawnRect(camera, *part));
    }
    return drawn;
}

std::optional<Rect> PlayerOnScreen(const Camera& camera, const CharacterBehaviour& player) {
    const BaseCharacterGraphics* graphics = player.Graphics();
    if (!player.GetObject().IsActiveInHierarchy() || !graphics || !graphics->meshRenderer) return std::nullopt;

    Rect drawn = ScreenRectOf(camera, graphics->meshRenderer->GetBounds());
    // A missing or hidden bar does not hide the player: the box of the figure is then returned
    // alone.
    if (const HealthbarBehaviour* bar = player.GetHealthbarBehaviour()) {
        if (const std::optional<Rect> health = ScreenRectOf(camera, *bar)) drawn = Joined(drawn, *health);
    }
    return drawn;
}

std::vector<Rect> HealthBarsOnScreen(const Camera& camera) {
    std::vector<Rect> bars;
    // Missing and hidden bars add nothing, so a position in the result does not tell which enemy a
    // rectangle belongs to.
    const auto add = [&](const HealthbarBehaviour* bar) {
        if (!bar) return;
        if (const std::optional<Rect> drawn = ScreenRectOf(camera, *bar)) bars.push_back(*drawn);
    };
    if (const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) add(player->GetHealthbarBehaviour());
    for (const Ref<BaseEnemyBehavior>& enemy : LevelSystem::ActiveRoom::Enemies()) {
        if (enemy) add(enemy->GetHealthbarBehaviour());
    }
    return bars;
}

std::vector<Rect> RunInterfaceOnScreen() {
    std::vector<Rect> pieces;
    const UIGame* page = UIController::GetPage<UIGame>();
    if (!page || !page->GetObject().IsActiveInHierarchy()) return pieces;
    const std::initializer_list<const Component*> parts{page->coinsText.Get(), page->scrollRect.Get(),
                                                        page->pauseButton.Get()};
    for (const Component* part : parts) {
        // The parent is read without a test, so the counter's text must sit under a frame.
        if (!part) continue;
        // The counter's frame holds its number.
        const Transform& piece = part == page->coinsText.Get() ? *part->GetTransform().Parent() : part->GetTransform();
        if (piece.GetObject().IsActiveInHierarchy()) pieces.push_back(ScreenRectOf(RectOf(piece.GetObject())));
    }
    // The panel is held as an object and not as a component, so it cannot go through the list
    // above.
    if (page->EnergyPanel && page->EnergyPanel->IsActiveInHierarchy()) {
        pieces.push_back(ScreenRectOf(RectOf(*page->EnergyPanel)));
    }
    return pieces;
}

Rect Grown(const Rect& rect, float margin) {
    // The margin is added on every side: 100 by 40 at (10, 10) with a margin of 5 becomes 110 by
    // 50 at (5, 5).
    return {rect.x - margin, rect.y - margin, rect.width + 2.0f * margin, rect.height + 2.0f * margin};
}

Rect Joined(const Rect& a, const Rect& b) {
    // The result also covers the space between the two when they lie apart.
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Moved(Rect rect, Vector2 pixels) {
    rect.x += pixels.x;
    rect.y += pixels.y;
    return rect;
}

bool IsWithin(const Rect& rect, const Rect& area) {
    // Shared edges count as inside, so a rectangle is within itself.
    return rect.x >= area.x && rect.y >= area.y && rect.Max().x <= area.Max().x && rect.Max().y <= area.Max().y;
}

float ReadingGap() {
    // On a screen 1080 pixels high this is 10.8 pixels.
    return Screen::Size().y * kGapShare;
}

}  // namespace Corvane::Brakkan
