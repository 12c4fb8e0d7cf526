/*
 * Puts the quests, the daily rewards and the wheel under one object and opens the windows from the
 * menu. BuildHub loads the quests into a QuestManager and links the two hidden windows to Main.
 * AddHub builds such a hub among the menu's dialogs, then adds three side buttons that call
 * handlers of Main; the hub is made first because the buttons are bound to it.
 */
#include "content/hub/hub.h"

#include "content/controls/control_widgets.h"
#include "content/hub/window_parts.h"
#include "content/menu/menu_parts.h"
#include "economy/daily/daily_rewards_window.h"
#include "economy/hub/main.h"
#include "economy/quests/quest_manager.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "engine/storage/assets.h"

using namespace Corvane;
using namespace Nimbrel;

namespace {

struct QuestList {
    std::vector<QuestManager::Quest> quests;

    FIELDS(quests)

    void AfterRead(Archive& archive) const {
        for (int position = 0; position < std::ssize(quests); ++position) {
            // A quest's index doubles as its place in the list, so one cannot be taken out or
            // moved in the data without renumbering those after it. An empty list passes.
            archive.Require(quests[position].index == position, "quests whose indices are their positions");
            archive.Require(quests[position].maxValue > 0, "quests with a maxValue above 0");
        }
    }
};

}  // namespace

Main& BuildHub(kit::Parent parent) {
    Object& root = kit::Box(parent, "Hub").GetObject();
    root.AddComponent<QuestManager>().quests = Assets::Load<QuestList>("data/quests").quests;
    auto& hub = root.AddComponent<Main>();
    hub.DailyRewardsWindow = BuildDailyRewardsWindow(root);
    hub.SpinWheelWindow = BuildSpinWheelWindow(root);
    return hub;
}

void AddHub(const MenuParts& menu) {
    Main& hub = BuildHub(menu.dialogs);

    Button& daily = AddSideButton(menu, "Daily", "icons/gift");
    daily.onClick.Add(&hub, &Main::OnClickDailyRewardsButton);
    AddGamepadBadge(daily, GamepadButtonType::LB, UIGamepadButtonTag::MainMenu);

    Button& spin = AddSideButton(menu, "Spin", "icons/wheel");
    spin.onClick.Add(&hub, &Main::OnClickSpinwheelButton);
    AddGamepadBadge(spin, GamepadButtonType::RB, UIGamepadButtonTag::MainMenu);

    // It only closes the other two windows, as B does.
    Button& quests = AddSideButton(menu, "Quests", "icons/check");
    quests.onClick.Add(&hub, &Main::OnClickQuestButton);
    AddGamepadBadge(quests, GamepadButtonType::B, UIGamepadButtonTag::MainMenu);
}
