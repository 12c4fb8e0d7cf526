#pragma once

// The in-run abilities that change what enemies do. The abilities set them; the room and the enemies read them.
struct AbilityFlags {
    static inline bool IsFreez = false;      // enemies that are activated now stand still
    static inline bool IsInvisible = false;  // no enemy notices the player
};
