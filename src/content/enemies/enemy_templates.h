#pragma once

// Registers the regular enemies of assets/data/enemy_templates.json, and their projectiles, as templates.
void RegisterEnemyTemplates();
