#pragma once

#include "gear/stats/player_stat_manager.h"

// For a scene that shows the studio's logo. Moving on from it only makes sure that the player's stats are there.
class LogoScene : public Component {
public:
    void ShowNextScene() const {
        if (PlayerStatManager* stats = PlayerStatManager::Instance()) stats->Preload();
    }
};
