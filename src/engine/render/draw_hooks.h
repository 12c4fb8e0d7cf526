#pragma once

#include <functional>
#include <vector>

#include "engine/render/view.h"
#include "engine/render/world_batch.h"

// Something drawn in the world after everything opaque, in its turn among the other transparent things.
class TransparentDrawable {
public:
    // Either add triangles to `batch`, or call `batch.Flush()` and draw with your own program. On entry the depth test
    // is on, depth writes and face culling are off, and blending is premultiplied (ONE, ONE_MINUS_SRC_ALPHA); leave
    // them so. Program, vertex array and the texture of unit 0 are yours to change. There is no stencil buffer.
    virtual void DrawTransparent(const View& view, WorldBatch& batch) = 0;

protected:
    ~TransparentDrawable() = default;
};

// One frame's transparent things. Lower sorting orders are drawn first, and within one order the far before the near.
class TransparentQueue {
public:
    struct Entry {
        TransparentDrawable* drawable;
        int sortingOrder;
        float depth;
        int arrival;
    };

    // `drawable` must live until the frame is drawn.
    void Add(TransparentDrawable& drawable, Vector3 position, int sortingOrder = 0);

    // For the scene's drawing.
    void Begin(const View& view);
    const std::vector<Entry>& Sorted();

private:
    Vector3 forward{0.0f, 0.0f, 1.0f};
    std::vector<Entry> entries;
};

// How other systems take part in a drawn frame. Hooks stay for the life of the program, may be added without a
// context, and run only while one is open.
class DrawHooks {
public:
    using World = std::function<void(const View&, TransparentQueue&)>;

    // Asked for its transparent things whenever there is a main camera.
    static void AddWorld(World collect);
    // Draws over the finished scene, lower orders first. The viewport is the whole screen, with a stencil buffer of
    // zeros; depth test, scissor test and culling are off and blending is premultiplied.
    static void AddOverlay(std::function<void()> draw, int order = 0);
    // Runs when the window preloads: rasterise and upload here what a later frame would otherwise have to.
    static void AddPreload(std::function<void()> preload);

    // For the window.
    static void CollectWorld(const View& view, TransparentQueue& queue);
    static void DrawOverlays();
    static void Preload();
};
