#pragma once

// The daily rewards, the wheel and the quests. Every window fills its parent and starts hidden.

#include "content/kit/kit.h"

struct MenuParts;

namespace Nimbrel {
class Main;
class QuestWindow;
}  // namespace Nimbrel

// The hub with the quests of data/quests.json, and its two windows.
Nimbrel::Main& BuildHub(kit::Parent parent);
// Such a hub in the main menu, behind the side buttons "Daily" and "Spin".
void AddHub(const MenuParts& menu);

// It needs a hub in the scene. No scene of the game has this window.
Nimbrel::QuestWindow& BuildQuestWindow(kit::Parent parent);
