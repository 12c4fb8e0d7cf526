#pragma once

// Registers the bosses of assets/data/boss_templates.json, their projectiles and the bomber's jump marker as templates.
void RegisterBossTemplates();
