/*
 * Measures the drawing of a fixed room with a fight and an interface in an offscreen window. The
 * three build functions fill the scene with objects at constant places, so each run draws the same
 * picture. The measurement draws a few frames untimed, times the loop, and then examines one
 * further frame for allocations and repeated layouts. Since nothing in the scene is set moving,
 * that last frame shows what an idle frame costs.
 */
#include "bench/harness.h"
#include "content/kit/kit.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/sun.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object.h"

namespace {

// Names the object after its model and turns it by degrees about the vertical axis. The renderer
// is returned so that a caller can give it another material.
MeshRenderer& Put(std::string_view model, Vector3 position, float turn = 0.0f, Vector3 scale = kOne) {
    Object& object = Object::Create(std::string(model));
    object.GetTransform().SetLocalPose(position, Euler(0.0f, turn, 0.0f), scale);
    return AddModel(object, model);
}

void BuildRoom() {
    auto& camera = Object::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    camera.backgroundColor = Color::Hex(0xE29D5C);
    camera.GetTransform().SetEulerAngles({48.0f, 0.0f, 0.0f});
    // Stepping back 40 along the view direction aims the camera at the origin. The angles must be
    // set first, since Forward follows from them. At 48 degrees this is about 29.7 up and 26.8
    // back.
    camera.GetTransform().SetPosition(camera.GetTransform().Forward() * -40.0f);
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({52.0f, 60.0f, 0.0f});

    Material& ground = *Put("quad", {0.0f, 0.0f, 0.0f}, 0.0f, {24.0f, 1.0f, 40.0f}).OwnMaterial();
    ground.SetMainColor(Color::Hex(0xFACD8C));
    ground.checkerSize = 2.0f;
    Put("samples/canyon", kZero);
    for (const Vector3 spot : {Vector3(-5.5f, 0, 10), Vector3(-5.2f, 0, -3.5f), Vector3(5.4f, 0, -4)})
        Put("samples/cactus", spot);
    for (const Vector3 spot :
         {Vector3(-4.8f, 0, 4), Vector3(2.3f, 0, 0), Vector3(3.9f, 0, 0.2f), Vector3(-4.3f, 0, -10.5f)}) {
        // The turn comes from the position, so the crates differ but stay the same in each run: x
        // = -4.8 gives -24 degrees.
        Put("samples/crate", spot, spot.x * 5.0f);
    }
}

void BuildFight() {
    Put("samples/figure", {-1.0f, 0.0f, -6.5f}, -15.0f);
    Put("samples/figure", {-2.4f, 0.0f, -0.5f}, 165.0f);
    Put("samples/figure", {3.4f, 0.0f, 4.5f}, 205.0f);
    Put("samples/figure_elite", {-1.0f, 0.0f, 8.0f}, 175.0f);

    // Lies 0.03 above the ground, because two surfaces at the same height would flicker into each
    // other.
    MeshRenderer& danger = Put("disc", {3.2f, 0.03f, -8.5f}, 0.0f, Vector3(3.8f));
    danger.SetMaterial(Material::Unlit(Color::Hex(0xF2545B, 0.45f)));
    // The six cylinders share this material and the six bullets the next one, rather than having
    // one each.
    const MaterialPtr gold = Material::Lit(Color::Hex(0xFFC531));
    const MaterialPtr hostile = Material::Unlit(Color::Hex(0xFF3848), BlendMode::Opaque);
    for (const float index : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        Put("cylinder", {index * 0.5f, 0.3f, -3.0f - index * 0.6f}, 0.0f, {0.6f, 0.15f, 0.6f}).SetMaterial(gold);
        const Vector3 shot{2.8f - index * 0.5f, 1.1f, 2.5f - index};
        MeshRenderer& bullet = Put("sphere", shot, 0.0f, Vector3(0.4f));
        bullet.SetMaterial(hostile);
        auto& streak = bullet.GetObject().AddComponent<LineRenderer>();
        // The line runs from the bullet to a point (0.4, 0, 0.8) behind it. Its far end takes the
        // start colour with an alpha of 0, so startColor has to be set before endColor.
        streak.positions = {shot, shot + Vector3(0.4f, 0.0f, 0.8f)};
        streak.startColor = Color::Hex(0xFF3848);
        streak.endColor = streak.startColor.WithAlpha(0.0f);
    }
}

void BuildInterface() {
    const Canvas& canvas = kit::ScreenCanvas(nullptr, "Interface");
    kit::IconButton(canvas, "Pause", "icons/pause", kit::Tone::Blue, at::TopLeft(110, 110, 132, 132));
    kit::Bar(canvas, kit::Tone::Green, at::Top(-40, 110, 440, 64)).label.SetText("AREA 1-3");
    kit::Counter(canvas, "icons/coin", at::TopRight(170, 110, 250, 76)).value.SetText("1250");
    kit::Button(canvas, "FIRE", kit::Tone::Red, at::BottomRight(240, 200, 360, 180));
    kit::Icon(canvas, "effects/ring", at::BottomLeft(260, 280, 340, 340));
}

}  // namespace

MEASURE(DrawRoom, 120) {
    Window window({.title = "Benchmark", .width = 540, .height = 960, .offscreen = true});
    BuildRoom();
    BuildFight();
    BuildInterface();
    // Comes after the scene is built and before any frame is drawn, which keeps loading out of the
    // timed frames.
    window.Preload();
    const auto drawFrame = [&window] {
        FrameLoop::Step(1.0f / 60.0f);
        window.DrawFrame();
        window.Finish();
    };
    // These frames are not timed, so work done only on first use doesn't distort the result.
    for (int frame = 0; frame < 3; ++frame) drawFrame();

    for (auto _ : state) drawFrame();
    Bench::ReportTime("drawing a room and its interface at 540x960", Bench::kMilliseconds, 16);
    Bench::Report("draw calls of a room", window.Statistics().drawCalls, "calls", 100);

    // Both counters are read just before a single frame, after the earlier reports, so that
    // whatever those allocate is not charged to it.
    const std::size_t before = Bench::AllocationCount();
    const std::uint64_t layoutsBefore = Layout::RebuildCount();
    drawFrame();
    Bench::Report("allocations of a drawn frame in which nothing changes",
                  static_cast<double>(Bench::AllocationCount() - before), "allocations", 0);
    Bench::Report("layouts done again in a frame in which nothing changes",
                  static_cast<double>(Layout::RebuildCount() - layoutsBefore), "layouts", 0);
}
