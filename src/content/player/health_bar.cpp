#include "content/player/health_bar.h"

#include "content/kit/kit.h"
#include "engine/canvas/text/world_text.h"

using Corvane::Brakkan::HealthbarBehaviour;

namespace {

constexpr float kWorldUnitsPerCanvasUnit = 0.01f;
constexpr float kBossEnlargement = 1.4f;
constexpr Vector2 kPlayerBarSize{230.0f, 46.0f};
constexpr Vector2 kEnemyBarSize{190.0f, 36.0f};
constexpr float kWall = 7.0f;
constexpr float kRim = 6.0f;

Image& AddFill(const Image& frame, std::string name, Color color) {
    Image& fill = kit::Named(std::move(name), kit::Picture(frame, "ui/chip_plain", at::Fill(kWall), color));
    fill.SetFill(Image::Fill::LeftToRight);
    fill.SetBorderScale(0.55f);
    return fill;
}

}  // namespace

HealthbarBehaviour& BuildHealthBar(Transform& owner, HealthBarStyle style, Vector3 offset) {
    const bool isPlayer = style == HealthBarStyle::Player;
    const Vector2 size = isPlayer ? kPlayerBarSize : kEnemyBarSize;

    RectTransform& root = kit::Box(&owner, "Health Bar", at::Sized(size.x, size.y));
    Object& object = root.GetObject();
    // The player's own health is never hidden, not even by a damage number.
    object.AddComponent<Canvas>(Canvas::RenderMode::World, isPlayer ? WorldText::kSortingOrder + 1 : 0);
    root.SetLocalPosition(offset);
    root.SetLocalScale(kWorldUnitsPerCanvasUnit * (style == HealthBarStyle::Boss ? kBossEnlargement : 1.0f));

    auto& bar = object.AddComponent<HealthbarBehaviour>();
    bar.healthBarTransform = root;
    bar.healthbarOffset = offset;
    bar.healthBarCanvasGroup = object.AddComponent<CanvasGroup>();
    bar.healthBarCanvasGroup->SetAlpha(0.0f);
    bar.standartHealthbarColor = isPlayer ? kit::kGreen : kit::kRed;
    bar.specialHealthbarColor = kit::kViolet;
    bar.standartShieldColor = kit::kRed;
    bar.specialShieldColor = kit::kViolet;

    // A light rim sets the player's bar apart from the enemies' around it.
    if (isPlayer) kit::Named("Rim", kit::Picture(root, "ui/chip_plain", at::Fill(-kRim), kit::kCream));
    const Image& frame = kit::Picture(root, "ui/chip_plain", at::Fill(), kit::kInk);
    bar.maskFillImage = AddFill(frame, "Lost", kit::kCream);
    bar.healthFillImage = AddFill(frame, "Health", bar.standartHealthbarColor);
    bar.shieldImage = kit::Icon(root, "ui/level_shield", at::Left(-14.0f, -2.0f, 72.0f, 72.0f));
    // Centred on the shield but not a part of it: an enemy that comes in under an ability has no level to show, and its
    // bar shows its health there instead, which takes more room.
    bar.healthText = isPlayer ? kit::Label(root, "", 52.0f, at::Center(0.0f, 12.0f, size.x, 70.0f))
                              : kit::Label(root, "", 40.0f, at::Left(-33.0f, 2.0f, 110.0f, 56.0f));
    return bar;
}
