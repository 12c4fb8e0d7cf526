#include "engine/render/pipeline/still_shadows.h"

#include <algorithm>
#include <functional>

#include "engine/render/gpu.h"

bool StillShadows::Holds(const ShadowPlacement& frame, const std::vector<MeshDraw>& casters) {
    // A caster in the list has had the same pose for a while, so it is enough to know who they are: one that moves
    // leaves the list, and comes back only after it has stood still again.
    asked.clear();
    for (const MeshDraw& draw : casters) {
        asked.push_back({draw.renderer, draw.mesh, draw.mesh->Revision()});
    }
    std::ranges::sort(asked, std::less<>(), &Caster::renderer);
    if (drawn && context == Gpu::Context() && asked == held && Covers(frame)) {
        return true;
    }
    map.Aim(frame.Grown(kMargin));
    drawn = false;
    return false;
}

void StillShadows::MarkDrawn() {
    held = asked;
    drawn = true;
    context = Gpu::Context();
}

bool StillShadows::Covers(const ShadowPlacement& frame) const {
    const ShadowPlacement& kept = map.Placement();
    const Vector2Int offset = frame.corner - kept.corner;
    return kept.SharesGridWith(frame) && offset.x >= 0 && offset.y >= 0 && offset.x + frame.size <= kept.size &&
           offset.y + frame.size <= kept.size;
}
