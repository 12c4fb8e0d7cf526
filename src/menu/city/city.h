#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "menu/city/building.h"

// A world's city, whose buildings are raised one after another while the build button is held. Finishing it is the
// only way into the next world.
class City : public Component {
public:
    Ref<Transform> position;
    std::vector<Building> buildings;  // in the order of building; fixed once it has started
    bool unlockingBuillding = false;  // a building is being filled
    bool but_hold = false;            // the build button is held

    Transform* Position() const { return position; }
    const std::vector<Building>& Buildings() const { return buildings; }

    // How many cities the player has finished.
    static int CompletedCount();
    bool IsFinished() const { return CurrentIndex() == std::ssize(buildings); }

    // Shows the buildings that can be reached. With `isNewUnlock` the newest grows out of the ground.
    void UnlockNewBuilding(bool isNewUnlock);
    // For the buildings.
    void OnBuildingCompleted();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    // Of the first unfinished building. The buildings' own saves decide; the stored index only follows them.
    int CurrentIndex() const;
    void StoreIndex() const;
    void GoOnIfHeld();
    void StoreCompletedCount() const;
};
