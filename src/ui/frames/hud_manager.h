#pragma once

#include <vector>

#include "core/singletons/scene_singletons.h"

namespace GameSystem::Common::UI {

class Frame;
class HUD;

// Keeps the enabled HUDs in their order, and gives each its turn every frame.
class HUDManager : public Halvek::SingletonFreeAlive<HUDManager> {
public:
    struct HUDComparer {
        bool operator()(const HUD* first, const HUD* second) const;
    };

    static void Add(HUD& hud);
    // False when it was not listed.
    static bool Remove(const HUD& hud);
    static int GetHudCount() { return static_cast<int>(GetHuds().size()); }
    static const std::vector<Ref<HUD>>& GetHuds() { return Instance()->huds; }  // lowest order first

    static void IgnoreUserInput(bool ignore);

    // The oldest open popup, else the top panel: the HUD of the lowest order holds panels, and the others popups.
    static Frame* GetFrameOnTopAllHUD();

    void OnFrame() override;

private:
    std::vector<Ref<HUD>> huds;
};

}  // namespace GameSystem::Common::UI
