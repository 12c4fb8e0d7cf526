#pragma once

struct MenuParts;

// Each of these two also adds its tab button to the main menu.
void BuildCharacterPage(const MenuParts& menu);
void BuildWeaponPage(const MenuParts& menu);

void BuildCharacterSuggestionPage(const MenuParts& menu);
