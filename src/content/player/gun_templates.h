#pragma once

// Registers "weapons/NAME", "weapons/NAME_bullet" and "weapons/NAME_pickup" for each gun, from the models of the same
// names and assets/data/guns.json.
void RegisterGunTemplates();
