#pragma once

#include "engine/scene/object.h"

class Button;
class Image;
class LevelStars;
class Text;
struct AbilityData;

// One card of the offer between rooms.
class AbilityCardUI : public Component {
public:
    Ref<Image> frame;  // takes the ability's colour
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> Descriptiontxt;
    Ref<LevelStars> stars;
    Ref<Button> selectButton;
    const AbilityData* data = nullptr;

    void Setup(const AbilityData& ability);
    // Does nothing once a card of this offer has been taken.
    void OnSelectClicked() const;
};
