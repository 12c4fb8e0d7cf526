#pragma once

// Tells the engine about every object template, start-up module and scene of the game. Call it once, before the
// first scene is loaded.
void RegisterContent();
