#pragma once

#include "engine/motion/motion.h"
#include "engine/scene/object.h"

class Building;
class City;
class MeshRenderer;
class Text;

// A building's model, which fills up from the ground as it is paid for. Its object also carries the renderer.
class BuildingBehaviour : public Component {
public:
    static constexpr float kGrowTime = 1.0f;  // seconds from a sprout to the full size

    Ref<Text> fillPrecentText;

    // Null until the city has started.
    const Building* GetBuilding() const { return building; }

    void Initialise(Building& _building);
    void UpdateMat(float progress);
    // Shows or hides it, and lets it grow to its full size.
    void SetActive(bool isActive);

    // One physics step with the build button held.
    void Unlock(float deltaTime);
    // Ends the filling and its effects.
    void _Reset();

private:
    void PlayBuildEffect();
    void CompleteBuilding();

    Building* building = nullptr;  // in the city's list
    Ref<City> city_CS;
    Ref<MeshRenderer> buildingRenderer;
    float progressBorder = 0.0f;      // the model's height
    bool isBuildEffectActive = true;  // the next payment starts the effect
    Motion myTween;
};
