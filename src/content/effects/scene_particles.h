#pragma once

#include <string_view>

#include "tween/particles/particles_controller.h"

// Adds the particles controller of a scene ("Menu" or "Game"), with the effects that assets/data/particles.json lists
// for it. The scene's controller calls its Init.
Corvane::ParticlesController& AddParticlesController(Object& object, std::string_view scene);
