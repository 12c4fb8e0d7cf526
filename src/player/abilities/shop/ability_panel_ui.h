#pragma once

#include "engine/scene/object.h"

class Image;
class LevelStars;
class Text;
struct AbilityData;

namespace Corvane::Brakkan {

// One ability in the menu's list. Tapping it opens the upgrade popup.
class AbilityPanelUI : public Component {
public:
    Ref<Text> AbilityName;
    Ref<Image> AbilityBg;
    Ref<Image> frame;  // takes the ability's colour
    Ref<LevelStars> stars;
    int Index_val = 0;
    Ref<Object> glowBorder;  // optional

    void Setup(const AbilityData& data, int index);
    void SetSelected(bool isSelected) const;
    void OnPanelClicked() const;
};

}  // namespace Corvane::Brakkan
