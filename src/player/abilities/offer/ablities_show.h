#pragma once

#include <vector>

#include "engine/scene/object.h"

class Button;
class Image;
class Text;

// A reel of a few buttons, chosen at random, that scrolls, slows down and comes to rest. No screen uses it.
class Ablities_Show : public Component {
public:
    std::vector<Ref<Button>> buttons;
    Ref<Transform> slotContainer;
    int numberOfButtonsToShow = 3;
    float initialScrollSpeed = 1000.0f;  // units a second
    float scrollDuration = 2.0f;         // seconds
    float slowingTime = 1.0f;            // seconds

    void OnStart() override;

private:
    void ChooseButtons();
    Routine Scroll();
    void MoveDown(float speed) const;

    std::vector<Ref<Button>> activeButtons;
};

// The parts of a slot that shows an ability and its time.
class Select_Ability : public Component {
public:
    Ref<Image> Ability_img;
    Ref<Text> Time_Text;
    Ref<Image> Timer_img;
};
