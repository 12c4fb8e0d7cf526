/*
 * Builds the strip of levels in the main menu's header and registers the templates for its
 * markers. RegisterLevelMarkers files the two marker builders under their names, while
 * BuildLevelStrip lays out the current world, the row for markers and the next world, and hands
 * these pieces to LevelProgressionPanel. The row starts empty, as BuildLevelStrip makes no markers
 * itself.
 */
#include "content/menu/menu_builders.h"
#include "engine/scene/object_template.h"
#include "menu/strip/level_progression_panel.h"

using namespace Corvane::Brakkan;

namespace {

constexpr float kMarkerSize = 62.0f;
constexpr float kWorldSize = 156.0f;

// Writes a marker's place in the strip onto it.
class LevelNumber : public Component {
public:
    Ref<Text> label;

    void OnStart() override {
        // Counts the active siblings up to and including this marker, so hidden ones leave no gap:
        // third in the row behind one hidden marker, it reads 2. The count is taken once, at the
        // start.
        int number = 0;
        for (const Transform* marker : GetTransform().Parent()->Children()) {
            if (marker->GetObject().IsActiveSelf()) ++number;
            if (marker == &GetTransform()) break;
        }
        label->SetText(std::to_string(number));
    }
};

Image& Disc(kit::Parent marker, Color color, std::string_view icon, float margin) {
    Image& disc = kit::Picture(marker, "ui/circle", at::Fill(margin), color);
    if (!icon.empty()) kit::Icon(disc, icon, at::Fill(13));
    return disc;
}

Object& BuildLevelMarker(Transform* parent) {
    Object& marker = kit::Box(parent, "Marker", at::Sized(kMarkerSize, kMarkerSize)).GetObject();
    auto& preview = marker.AddComponent<LevelPreviewDefaultBehaviour>();
    preview.circleLockedImage = Disc(marker, Color::Hex(0x5560B4), "icons/lock", 0);
    preview.circleDefaultImage = Disc(marker, kit::kGreen, "icons/check", 0);
    preview.selectedImage = Disc(marker, kit::kGold, "", -11);
    marker.AddComponent<LevelNumber>().label = kit::Label(*preview.selectedImage, "", 52, at::Fill());
    return marker;
}

Object& BuildBossMarker(Transform* parent) {
    Object& marker = kit::Box(parent, "Marker", at::Sized(kMarkerSize, kMarkerSize)).GetObject();
    marker.AddComponent<LevelPreviewBossBehaviour>();
    Disc(marker, kit::kRed, "icons/skull", -7);
    return marker;
}

}  // namespace

void RegisterLevelMarkers() {
    ObjectTemplate::Register("Level Marker", BuildLevelMarker);
    ObjectTemplate::Register("Boss Marker", BuildBossMarker);
}

LevelProgressionPanel& BuildLevelStrip(kit::Parent header) {
    Object& root = kit::Box(header, "Level Strip").GetObject();
    root.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    auto& strip = root.AddComponent<LevelProgressionPanel>();

    strip.currentWorldImage = kit::Icon(root, "", at::Left(102, 0, kWorldSize, kWorldSize));
    strip.currentWorldObject = strip.currentWorldImage->GetObject();

    // The line and the row share one anchor, so the markers sit centred on the line, and the row
    // comes second to be drawn over it. Eight markers take 8 x 62 + 7 x 19 = 629 of the row's 660;
    // a ninth would not fit.
    kit::Picture(root, "", at::Bottom(0, 64, 560, 12), kit::kInk);
    strip.levelPreviewContainer = kit::Row(root, 19, at::Bottom(0, 64, 660, kMarkerSize)).GetTransform();
    // Has no size, so its position is a single point, and the pointer keeps a fixed offset of 58
    // from it.
    strip.arrowRectTransform = kit::Box(root, "Arrow", at::Sized(0, 0));
    kit::Icon(*strip.arrowRectTransform, "ui/pointer", at::Center(0, 58, 42, 32));

    strip.nextWorldImage = kit::Icon(root, "", at::Right(102, 0, kWorldSize, kWorldSize));
    strip.nextWorldObject = strip.nextWorldImage->GetObject();
    kit::Icon(*strip.nextWorldObject, "icons/lock", at::BottomRight(16, 18, 58, 58));
    return strip;
}
