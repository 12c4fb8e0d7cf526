#pragma once

#include <vector>

#include "engine/scene/object.h"

class Image;
struct AbilityData;

// A row of stars, one for each level of an ability, of which the bought ones are lit.
class LevelStars : public Component {
public:
    std::vector<Ref<Image>> stars;

    void Show(const AbilityData& ability) const;
};
