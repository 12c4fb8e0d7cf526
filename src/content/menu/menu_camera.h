#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/storage/record.h"
#include "ui/pages/ui_page.h"

// Where the menu's camera stands, on a screen of 9 by 16.
struct MenuView {
    Vector3 position = kZero;
    float pitch = 0.0f;         // degrees down
    float fieldOfView = 40.0f;  // degrees, vertical

    FIELDS(position, pitch, fieldOfView)
};

// Looks over the pedestal at the city, and glides up to the character while a page wants that. On a narrower screen it
// sees as much from side to side as on one of 9 by 16.
class MenuCamera : public Component {
public:
    MenuView home;
    MenuView closeUp;  // the character stands over the sheet of a page, with room above it for a jump
    std::vector<Ref<Corvane::UIPage>> closeUpPages;
    // The main menu's safe area. When it leaves a band free at the bottom of the screen, for a banner, the camera looks
    // down that much further, so that the pedestal stays where it stands between the menu's buttons.
    Ref<RectTransform> safeArea;

    void OnCreate() override { Place(); }
    void OnLateFrame() override;

private:
    void Place() const;

    float closeness = 0.0f;  // from 0 at home to 1
};
