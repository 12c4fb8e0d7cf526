/*
 * Holds the enabled HUDs sorted by order, which Add sets up and both the frame loop and the search
 * for the top frame walk from the back, highest order first.
 */
#include "ui/frames/hud_manager.h"

#include <algorithm>

#include "engine/canvas/events/event_system.h"
#include "ui/frames/hud.h"

namespace GameSystem::Common::UI {

bool HUDManager::HUDComparer::operator()(const HUD* first, const HUD* second) const {
    return first->Order() < second->Order();
}

void HUDManager::Add(HUD& hud) {
    auto& listed = Instance()->huds;
    if (std::find(listed.begin(), listed.end(), &hud) != listed.end()) return;
    listed.emplace_back(hud);
    // HUDs of equal order stay in the order they were added.
    std::stable_sort(listed.begin(), listed.end(), HUDComparer{});
}

bool HUDManager::Remove(const HUD& hud) {
    return Initialized() && std::erase(Instance()->huds, &hud) > 0;
}

void HUDManager::IgnoreUserInput(bool ignore) {
    if (EventSystem* eventSystem = EventSystem::Current()) eventSystem->SetEnabled(!ignore);
    Instance()->SetEnabled(!ignore);
}

Frame* HUDManager::GetFrameOnTopAllHUD() {
    const auto& listed = GetHuds();
    // Stops before index 0: of three HUDs it looks at 2, then 1, and leaves the lowest to the line
    // below.
    for (std::size_t index = listed.size(); index-- > 1;) {
        if (Frame* popup = listed[index]->GetActiveFrame<Frame>()) return popup;
    }
    return listed.empty() ? nullptr : listed.front()->GetFrameOnTop();
}

void HUDManager::OnFrame() {
    for (std::size_t index = huds.size(); index-- > 0;) {
        // The index is checked again because an update may disable HUDs and shorten the list.
        if (index < huds.size() && huds[index]->OnUpdate()) return;
    }
}

}  // namespace GameSystem::Common::UI
