#pragma once

#include <string>
#include <vector>

// How much work a drawn frame may take. Level 0 is the best, and the one the program starts with.
class Quality {
public:
    struct Settings {
        int samples;            // of multisampling; 0 for none
        float shadowMapFactor;  // the shadow map's side, in screen heights
    };

    static const std::vector<std::string>& Names();
    static int Level();
    // A level out of range is taken as the nearest one.
    static void SetLevel(int level);
    static Settings Current();

    // Screen refreshes that a shown frame waits for: 1 at the start, 0 for none.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};
