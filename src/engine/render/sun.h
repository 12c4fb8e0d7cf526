#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

// The light and backdrop of a place. The defaults are a warm afternoon. A surface shows its own colour where ambient
// light and sun add up to white.
struct Lighting {
    Color sunColor{0.38f, 0.39f, 0.28f, 1.0f};
    Color skyColor{0.70f, 0.67f, 0.77f, 1.0f};     // ambient light on what faces up
    Color groundColor{0.66f, 0.56f, 0.58f, 1.0f};  // ambient light on what faces down
    Color rimColor{0.13f, 0.13f, 0.17f, 1.0f};
    // Behind everything, from the top of the screen to its bottom. With alpha 0 the camera's colour shows.
    Color backdropTop{0.0f, 0.0f, 0.0f, 0.0f};
    Color backdropBottom{0.0f, 0.0f, 0.0f, 0.0f};

    FIELDS(sunColor, skyColor, groundColor, rimColor, backdropTop, backdropBottom)
};

// The scene's one light, shining along its object's forward axis; Euler angles of (52, 60, 0) suit the game's camera.
// A scene without one has the default lighting and no shadows.
class Sun : public Component {
public:
    // The one enabled last, or null.
    static Sun* Current();

    void OnEnable() override;
    void OnDisable() override;

    Lighting lighting;
    bool castsShadows = true;
    // Shadows fall on what the camera sees between these heights and within this distance of it. The less that is,
    // the sharper they are.
    float shadowFloor = -0.5f;
    float shadowCeiling = 6.0f;
    float shadowDistance = 70.0f;
};
