#pragma once

#include "tween/floating_texts/floating_text_controller.h"

// Adds a scene's floating-text controller, with the kinds "Hit", "PlayerHit" and "Stars" as
// assets/data/floating_texts.json describes them. The scene's controller calls its Init.
Corvane::FloatingTextController& AddFloatingTextController(Object& object);
