#pragma once

class Object;
class Transform;

namespace Corvane::Brakkan {
class PedestalBehavior;
}

// Registers "Player", and the looks, guns, bullets and pickups that the character and weapon data name.
void RegisterPlayerTemplates();

// Adds what the Game scene needs once for the player: the pool of footstep puffs, the damage numbers and the ring
// effect's controller.
void AddPlayerEffects(Object& object);

// Builds a character for show at `parent`'s origin, facing along its z. The menu's controller calls Init.
Corvane::Brakkan::PedestalBehavior& BuildPedestalCharacter(Transform& parent);
