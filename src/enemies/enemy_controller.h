#pragma once

#include "enemies/enemies_database.h"
#include "engine/scene/component.h"

namespace Corvane::Brakkan {

// Holds the enemies database for the Game scene, and rescales it to the player before each level.
class EnemyController : public Component {
public:
    EnemiesDatabase* database = nullptr;  // Init takes assets/data/enemies.json when none is linked

    // After the characters and weapons controllers.
    void Init();

    static EnemiesDatabase& Database() { return *instance->database; }
    // Once the player holds a gun.
    static void OnLevelWillBeStarted();

private:
    static inline Ref<EnemyController> instance;
};

}  // namespace Corvane::Brakkan
