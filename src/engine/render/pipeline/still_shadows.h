#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/shadow_map.h"

// The shadows of what stands still, kept in a map of their own that reaches some way past the frame's. Most of a
// room's shadows are its scenery's, and a driver that draws on the processor pays for every triangle of a caster
// whether or not it is lit. So the map is drawn again only when the frame's map leaves it, its grid changes, or
// something joins, leaves or changes among the casters that stand still; each frame then copies its part and draws
// only what moves.
class StillShadows {
public:
    // How far the kept map reaches past the frame's on every side, in texels.
    static constexpr int kMargin = 96;

    // Whether the kept map holds `casters` for the frame's map at `frame`. If it does not, the caller draws them
    // into `Map()`, now aimed around the frame's map, and passes `MarkDrawn`.
    bool Holds(const ShadowPlacement& frame, const std::vector<MeshDraw>& casters);
    void MarkDrawn();
    ShadowMap& Map() { return map; }

private:
    struct Caster {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        std::uint64_t revision;
        bool operator==(const Caster&) const = default;
    };

    bool Covers(const ShadowPlacement& frame) const;

    ShadowMap map;
    bool drawn = false;
    int context = 0;  // under which it was drawn
    std::vector<Caster> held;
    std::vector<Caster> asked;
};
