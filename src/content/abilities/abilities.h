#pragma once

struct MenuParts;

namespace Corvane {
class UIGame;
}

// The templates that assets/data/abilities.json names: the shield, the three zones and the storm.
void RegisterAbilityEffects();

// The one AbilityManager. For the start-up scene.
void BuildAbilityManager();

// The InGameAbility, with the damage flash and the slot machine, over whatever the in-run page holds so far.
void BuildInGameAbility(Corvane::UIGame& page);

// The menu's ability panel with its upgrade popup, and the page that explains the abilities.
void BuildAbilityPanel(const MenuParts& menu);
void BuildAbilityPage(const MenuParts& menu);
