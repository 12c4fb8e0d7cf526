#pragma once

// Makes every kind of start-up module known by its name. Which of them run, in which order and with which settings is
// up to assets/data/project_init_settings.json.
void RegisterInitModules();
