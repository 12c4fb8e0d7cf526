/*
 * Stores the callbacks through which other systems draw, and runs them when asked. World callbacks
 * fill a queue, which has to be begun with the frame's view first: that empties it and sets the
 * direction from which `Add` works out each depth.
 */
#include "engine/render/draw_hooks.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

struct Hooks {
    std::vector<DrawHooks::World> world;
    // Callbacks of equal order run in the order in which they were added.
    std::multimap<int, std::function<void()>> overlays;
    std::vector<std::function<void()>> preloads;
};

Hooks& AllHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void TransparentQueue::Add(TransparentDrawable& drawable, Vector3 position, int sortingOrder) {
    // The camera's position is not subtracted: it would shift all depths by the same amount and
    // leave their order as it is.
    entries.push_back({&drawable, sortingOrder, glm::dot(position, forward), static_cast<int>(entries.size())});
}

void TransparentQueue::Begin(const View& view) {
    forward = view.forward;
    entries.clear();
}

const std::vector<TransparentQueue::Entry>& TransparentQueue::Sorted() {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Only the depths are swapped between the sides, so 9 comes before 5. Arrival settles
        // ties, which `std::sort` alone would leave in no fixed order.
        return std::tie(a.sortingOrder, b.depth, a.arrival) < std::tie(b.sortingOrder, a.depth, b.arrival);
    });
    return entries;
}

void DrawHooks::AddWorld(World collect) {
    AllHooks().world.push_back(std::move(collect));
}

void DrawHooks::AddOverlay(std::function<void()> draw, int order) {
    AllHooks().overlays.emplace(order, std::move(draw));
}

void DrawHooks::AddPreload(std::function<void()> preload) {
    AllHooks().preloads.push_back(std::move(preload));
}

void DrawHooks::CollectWorld(const View& view, TransparentQueue& queue) {
    for (const World& collect : AllHooks().world) {
        collect(view, queue);
    }
}

void DrawHooks::DrawOverlays() {
    for (const auto& [order, draw] : AllHooks().overlays) {
        draw();
    }
}

void DrawHooks::Preload() {
    for (const auto& preload : AllHooks().preloads) {
        preload();
    }
}
