#pragma once

#include "engine/canvas/text/text.h"

// A text that stands in the world by itself, such as a damage number. Its object is made with Create<RectTransform>
// and is given a canvas of its own. It is centred on the object, reads from the side that the object's forward axis
// points away from, and is drawn over the scenery. A font size of 100 is one world unit.
class WorldText : public Text {
public:
    static constexpr float kUnitsPerPoint = 0.01f;
    static constexpr int kSortingOrder = 10;  // over the enemies' health bars

    explicit WorldText(std::string_view content = {}, float size = 100.0f) : Text(content, size) {}

    Rect TextBounds() const override;
    void OnCreate() override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;
};
