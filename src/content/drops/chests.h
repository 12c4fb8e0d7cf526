#pragma once

// Registers "Chest" and "Rewarded Chest", which the game settings name.
void RegisterChests();
