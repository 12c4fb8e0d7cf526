/*
 * Flattens positions onto the camera's right and up axes, so that overlap can be tested in world
 * units without projecting to the screen. PlayersHealthInView makes such boxes for the bar and its
 * number, and IsClearOf tests a candidate against a list of them.
 */
#include "player/common/view_box.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"

namespace Corvane::Brakkan {

bool ViewBox::Overlaps(const ViewBox& other) const {
    const Vector2 apart = glm::abs(centre - other.centre);
    // Centres must be half of both sizes plus the gap apart on at least one axis. For two boxes 1
    // wide that is 1.08, so 1.05 still overlaps if they are also close in y.
    const Vector2 room = (size + other.size) * 0.5f + kGap;
    return apart.x < room.x && apart.y < room.y;
}

bool ViewBox::IsClearOf(const std::vector<ViewBox>& others) const {
    return std::ranges::none_of(others, [this](const ViewBox& other) { return Overlaps(other); });
}

ViewBox BoxAt(const Transform& view, Vector3 position, Vector2 size) {
    return {{glm::dot(position, view.Right()), glm::dot(position, view.Up())}, size};
}

std::vector<ViewBox> PlayersHealthInView(const Transform& view) {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* bar = player ? player->GetHealthbarBehaviour() : nullptr;
    if (!bar || !bar->GetObject().IsActiveInHierarchy()) return {};

    std::vector<ViewBox> taken;
    const Vector3 scale = bar->GetTransform().LocalScale();
    const std::initializer_list<const Component*> parts = {bar, bar->healthText.Get()};
    for (const Component* part : parts) {
        if (!part) continue;
        const Rect& rect = RectOf(*part).GetRect();
        // The centre of the rectangle is used because the transform's own position is its pivot,
        // which may lie elsewhere.
        const Vector3 middle = part->GetTransform().TransformPoint(Vector3(rect.Center(), 0.0f));
        taken.push_back(BoxAt(view, middle, rect.Size() * Vector2(scale.x, scale.y)));
    }
    return taken;
}

}  // namespace Corvane::Brakkan
