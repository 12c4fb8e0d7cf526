/*
 * Draws small scenes into an offscreen window of 100 by 100 pixels and judges them by the colour
 * of single pixels and by the counts of draw calls and triangles. The fixture holds a scratch
 * assets folder, a camera and the window; a test places objects, draws through ColorAt, Shows or
 * DrawFrames, and reads the picture back. Shadows are taken from the map of the frame before, so
 * the number of frames drawn between a change and a check matters. Opening a second window within
 * a test shows whether things survive the loss of what the first one had been sent.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/scratch_assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/render/window.h"
#include "engine/scene/object.h"
#include "support/log_capture.h"
#include "support/matchers.h"

namespace {

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureBlue{0, 0, 1, 1};

// Looks along z from 20 units before the origin, at 10 pixels a unit.
class Drawing : public testing::Test {
protected:
    Drawing() {
        camera.orthographic = true;
        camera.GetTransform().SetPosition({0, 0, -20});
        OpenWindow();
    }

    void OpenWindow() {
        // emplace destroys the window that is open before it makes the next one, so a second call
        // leaves nothing of the first to draw with.
        window.emplace(WindowOptions{.title = "Test", .width = 100, .height = 100, .offscreen = true});
    }

    static MeshRenderer& Place(std::string_view model, Vector3 position, Vector3 scale,
                               MaterialPtr material = nullptr) {
        MeshRenderer& renderer = AddModel(Object::Create("Thing"), model);
        renderer.GetTransform().SetLocalPose(position, kNoRotation, scale);
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    // Draws one more frame and then reads it, so each call also moves the shadows on by a frame.
    // ColorInLastFrame looks at the same picture again without that.
    Vector3 ColorAt(Vector3 point) {
        window->DrawFrame();
        return ColorInLastFrame(point);
    }

    Vector3 ColorInLastFrame(Vector3 point) {
        const Vector2Int onScreen(camera.WorldToScreenPoint(point));
        // Screen y counts up from the bottom, the bitmap's rows down from the top: the world's
        // origin is at (50, 50) on the screen and so in row 49.
        const Rgba8 pixel = window->Capture().At(onScreen.x, 99 - onScreen.y);
        return Vector3(pixel.r, pixel.g, pixel.b) / 255.0f;
    }

    testing::AssertionResult Shows(Vector3 point, Vector3 color) { return IsNear(ColorAt(point), color, 0.03f); }

    // Pixels that differ from `other` by more than a little in any channel.
    int DifferingPixels(const Bitmap& other) {
        const Bitmap now = window->Capture();
        int differing = 0;
        for (std::size_t index = 0; index < now.pixels.size(); ++index) {
            const Rgba8 a = now.pixels[index];
            const Rgba8 b = other.pixels[index];
            // The channels widen to int before they are subtracted, so a darker pixel gives a
            // negative number and does not wrap round. Both pictures must have the same size, as
            // one index walks through both.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8 ? 1 : 0;
        }
        return differing;
    }

    void DrawFrames(int count) {
        for (int frame = 0; frame < count; ++frame) window->DrawFrame();
    }

    // Declared first, so that the folder is in place before the camera and the window are made,
    // and is removed only after the window has closed.
    ScratchAssets assets;
    Camera& camera = Object::Create("Camera").AddComponent<Camera>();
    std::optional<Window> window;
};

}  // namespace

TEST_F(Drawing, CopiesShareACallButKeepTheirOwnProperties) {
    const MaterialPtr shared = Material::Unlit(kPureRed, BlendMode::Opaque);
    // The emission is added to the red of the shared material, which gives magenta, while the next
    // box has its base colour replaced and turns plain blue.
    Place("box", {-3, 3, 0}, kOne, shared).Properties().SetColor(ShaderProperty::Id("_EmissionColor"), kPureBlue);
    Place("box", {3, 3, 0}, kOne, shared).Properties().SetColor(ShaderProperty::Id("_BaseColor"), kPureBlue);
    MeshRenderer& third = Place("box", {0, -3, 0}, kOne, shared);
    // The picture ends at x = 5, so this sphere is outside it and must not add a second draw call.
    Place("sphere", {50, 0, 0}, kOne);
    EXPECT_TRUE(Shows({-3, 3, 0}, {1, 0, 1}));
    EXPECT_TRUE(Shows({3, 3, 0}, {0, 0, 1}));
    EXPECT_TRUE(Shows({0, -3, 0}, {1, 0, 0}));
    EXPECT_EQ(window->Statistics().drawCalls, 1);

    // OwnMaterial gives this renderer a material apart from the shared one, so the change to white
    // must not reach the other boxes.
    third.OwnMaterial()->SetMainColor(kWhite);
    EXPECT_TRUE(Shows({0, -3, 0}, kOne));
    EXPECT_EQ(shared->MainColor(), kPureRed);
}

TEST_F(Drawing, APosedBoneMovesItsPartAndItsShadow) {
    assets.WriteModel("arm", R"({"bones": {"arm": [0, 0, 0]}, "parts": [{"bone": "arm", "box": 1}]})");
    camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    // This sun shines along +x and down at 45 degrees, so a shadow falls as far along x as its
    // caster is high. The bone takes the box to (0, 2, 3) and its shadow to (2, 0, 3); without the
    // pose the shadow would be at (2, 0, 0), which has to be sunlit.
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({45, 90, 0});
    Place("quad", kZero, Vector3(20));
    Place("arm", {0, 2, 0}, kOne, Material::Lit(kPureRed)).GetBone("arm").SetLocalPosition({0, 0, 3});

    const Vector3 sunlit = ColorAt({-3, 0, -3});
    EXPECT_TRUE(Shows({2, 0, 0}, sunlit));
    EXPECT_LT(ColorAt({0, 0, 3}).g, 0.1f);
    EXPECT_LT(ColorAt({2, 0, 3}).g, sunlit.g - 0.2f);
}

// A figure small in the picture is drawn coarser. Its forms are given up once the driver has them, yet it can still
// be read, and a new window draws it again.
TEST_F(Drawing, AFigureIsDrawnCoarserWhenSmallAndAgainInANewWindow) {
    assets.WriteModel("ball", R"({"bones": {"body": [0, 0, 0]}, "parts": [{"bone": "body", "sphere": 1}]})");
    MeshRenderer& ball = Place("ball", kZero, kOne, Material::Unlit(kPureRed, BlendMode::Opaque));
    // Counted before the first frame, to be compared once the driver has the mesh.
    const std::size_t vertices = ball.GetMesh()->GetGeometry().vertices.size();
    const auto trianglesDrawn = [this] {
        window->DrawFrame();
        return window->Statistics().triangles;
    };

    ball.GetTransform().SetLocalScale(Vector3(0.5f));
    trianglesDrawn();
    const int small = trianglesDrawn();
    // The ball is now 8 units or 80 pixels across, where it was 10 pixels before.
    ball.GetTransform().SetLocalScale(Vector3(4));
    const int large = trianglesDrawn();
    EXPECT_GT(large, small * 3 / 2);
    EXPECT_EQ(ball.GetMesh()->GetGeometry().vertices.size(), vertices);

    OpenWindow();
    EXPECT_TRUE(Shows({0, 3, 0}, {1, 0, 0}));
    EXPECT_EQ(trianglesDrawn(), large);
}

// A figure looks the shadow map of the frame before up at its vertices.
TEST_F(Drawing, AFigureInTheShadeOfAWallIsDarker) {
    assets.WriteModel("ball", R"({"bones": {"body": [0, 0, 0]}, "parts": [{"bone": "body", "sphere": 1}]})");
    camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({60, 0, 0});
    Place("quad", kZero, Vector3(20));
    Place("ball", {-3, 1, 0}, kOne, Material::Lit(kWhite));
    Place("ball", {3, 1, 0}, kOne, Material::Lit(kWhite));
    // The sun stands at 60 degrees, so the line from the top of the ball at (3, 2, 0) towards it
    // rises by 1.73 for each unit back along z. It meets the wall's face at z = -2.25 at a height
    // of 5.9, just below the top at 6. The ball at x = -3 has no wall behind it and serves as the
    // comparison.
    Place("box", {3, 3, -2.5f}, {3, 6, 0.5f}, Material::Lit(kWhite));

    // Only draws a frame, so that there is an earlier shadow map for the balls to look up.
    ColorAt(kZero);
    EXPECT_LT(ColorAt({3, 2, 0}).r, ColorAt({-3, 2, 0}).r - 0.2f);
}

// Only what can shadow the picture is drawn into the shadow map, which takes in a wall beyond its edge. The picture
// takes its shadows from the map of the frame before, which was aimed for where the camera was then.
TEST_F(Drawing, AShadowFromOutOfThePictureFallsIntoItAndStaysPutAsTheCameraMoves) {
    camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({45, 0, 0});
    Place("quad", kZero, Vector3(12), Material::Lit(kWhite));
    // The wall stands between z = -7.5 and -6.5, beyond the picture's edge at -5. Being 8 high
    // under a sun at 45 degrees, it throws its shadow up to z = 1.5, so the points at z = -3 and 1
    // are dark and those at 2 and 3 are lit.
    Place("box", {0, 4, -7}, {4, 8, 1}, Material::Lit(kWhite));
    const Vector3 lit = ColorAt({0.5f, 0, 3});
    EXPECT_LT(ColorAt({0.5f, 0, -3}).r, lit.r - 0.2f);
    EXPECT_LT(ColorAt({0.5f, 0, 1}).r, lit.r - 0.2f);

    camera.GetTransform().SetPosition({1.5f, 20, 1.5f});
    EXPECT_LT(ColorAt({0.5f, 0, 1}).r, lit.r - 0.2f);
    // Read from the frame that was just drawn: another frame would already use a map aimed from
    // the camera's new place.
    EXPECT_TRUE(IsNear(ColorInLastFrame({0.5f, 0, 2}), lit, 0.03f));
}

// A large mesh is drawn in pieces: what lies outside the picture is left out, unless its shadow falls into it.
TEST_F(Drawing, TheHiddenPiecesOfALargeMeshAreLeftOutButNotTheirShadows) {
    // The first sphere is 8 up and 11 back, so its shadow is centred on z = -3 and ends near z =
    // 2.7, between the two points that are read. The sphere itself ends at z = -7, outside the
    // picture.
    assets.WriteModel("land", R"({"parts": [{"sphere": 4, "sides": 48, "at": [0, 8, -11]},
                                           {"sphere": 4, "sides": 48, "at": [60, 0, 0]}]})");
    camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({45, 0, 0});
    Place("quad", kZero, Vector3(12), Material::Lit(kWhite));
    const MeshRenderer& land = Place("land", kZero, kOne, Material::Lit(kWhite));
    const int meshTriangles = static_cast<int>(land.GetMesh()->GetGeometry().indices.size() / 3);

    const Vector3 lit = ColorAt({0.5f, 0, 4});
    EXPECT_LT(ColorAt({0.5f, 0, -2}).r, lit.r - 0.2f);
    // Both spheres are out of the picture, and only the first one's shadow falls into it.
    EXPECT_LT(window->Statistics().triangles, 2 + meshTriangles * 3 / 4);

    // The ground ends at x = 6, so what is bright here can only be the second sphere, which was
    // left out until now.
    camera.GetTransform().SetPosition({60, 20, 0});
    EXPECT_GT(ColorAt({60, 0, 0}).r, 0.5f);
}

// The shadows of what has stood still for a while are drawn once and kept. What moves, comes or goes is seen at
// once, and the kept shadows are the same as those drawn anew.
TEST_F(Drawing, TheShadowsOfWhatStandsStillAreKeptUntilItMovesComesOrGoes) {
    camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    // For each unit of height this sun moves a shadow by 0.5 along x and by 0.87 along z. The wall
    // is 4 high, so the shadow of its top lies 2 units along x and about 3.5 along z from its
    // foot.
    Object::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({45, 30, 0});
    Place("quad", kZero, Vector3(12), Material::Lit(kWhite));
    MeshRenderer& wall = Place("box", {-2, 2, -2}, {1, 4, 1}, Material::Lit(kWhite));
    const Vector3 lit = ColorAt({3, 0, 3});
    const Vector3 behindWall{-1.3f, 0, 0.5f};
    ASSERT_LT(ColorInLastFrame(behindWall).r, lit.r - 0.2f);
    const Bitmap drawnAnew = window->Capture();
    const int trianglesDrawnAnew = window->Statistics().triangles;

    // Enough frames for the wall to count as standing still. The picture has to stay nearly the
    // same with fewer triangles drawn, which shows that the kept shadows are in use.
    DrawFrames(DrawList::kStillFrames + 2);
    EXPECT_LE(DifferingPixels(drawnAnew), 10);
    EXPECT_LT(window->Statistics().triangles, trianglesDrawnAnew);

    // Moved: the picture takes its shadows from the map of the frame before.
    wall.GetTransform().SetPosition({2, 2, -2});
    // The first frame draws the new map and the second one shows it. The wall has moved by 4 along
    // x, and so has the point where its shadow is looked for, from -1.3 to 2.7.
    DrawFrames(2);
    EXPECT_TRUE(IsNear(ColorInLastFrame(behindWall), lit, 0.03f));
    EXPECT_LT(ColorInLastFrame({2.7f, 0, 0.5f}).r, lit.r - 0.2f);

    // Lets the moved wall come to rest again, so that the new box arrives when there are kept
    // shadows to bring up to date.
    DrawFrames(DrawList::kStillFrames + 2);
    MeshRenderer& added = Place("box", {-2, 2, -2}, {1, 4, 1}, Material::Lit(kWhite));
    DrawFrames(2);
    EXPECT_LT(ColorInLastFrame(behindWall).r, lit.r - 0.2f);

    DrawFrames(DrawList::kStillFrames + 2);
    EXPECT_LT(ColorInLastFrame(behindWall).r, lit.r - 0.2f);
    // Both casters have been still for long enough to be among the kept shadows, so going away has
    // to take them out of there.
    added.GetObject().SetActive(false);
    wall.GetObject().SetActive(false);
    DrawFrames(2);
    EXPECT_TRUE(IsNear(ColorInLastFrame(behindWall), lit, 0.03f));
    EXPECT_TRUE(IsNear(ColorInLastFrame({2.7f, 0, 0.5f}), lit, 0.03f));
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearBehindWhatIsOpaque) {
    assets.Write("pictures/top.svg",
                 R"(<svg width="400" height="400"><rect width="400" height="200" fill="#0F0"/></svg>)");
    // The camera looks along +z, so a smaller z is nearer: the sprite at 0 is behind this box, the
    // line at -4 is before it. The box is created before the sprite, so drawing in the order of
    // creation would let the sprite cover it.
    Place("box", {0, 0, -2}, {8, 8, 1}, Material::Unlit(kPureRed.WithAlpha(0.5f)));
    auto& sprite = Object::Create("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite("top");
    auto& line = Object::Create("Line").AddComponent<LineRenderer>();
    line.positions = {{-4, -3, -4}, {4, -3, -4}};
    line.startWidth = line.endWidth = 1.0f;
    line.SetMaterial(Material::Unlit(kPureBlue, BlendMode::Additive));
    Place("box", {3, -3, -6}, kOne, Material::Unlit(kWhite, BlendMode::Opaque));

    // Half red over full green gives (0.5, 0.5, 0). Lower down the sprite is empty, which leaves
    // half red over black, and the additive line puts its full blue on top of that.
    EXPECT_TRUE(Shows({0, 1, 0}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows({0, -1, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({0, -3, -4}, {0.5f, 0, 1}));
    EXPECT_TRUE(Shows({3, -3, -6}, kOne));
    // The sorting order outranks the distance: the sprite is now drawn after the box, although it
    // is farther away, and covers it in pure green.
    sprite.sortingOrder = 1;
    EXPECT_TRUE(Shows({0, 1, 0}, {0, 1, 0}));
}

TEST_F(Drawing, AMeshIsFilledToAHeightAboveItsLowestPoint) {
    MeshRenderer& building = Place("box", kZero, Vector3(8), Material::Load("fill"));
    building.OwnMaterial()->SetMainColor(kPureRed);
    // The box reaches from y = -4 to 4, so a quarter of its height puts the level at -2. The two
    // points lie 0.4 to either side of it, and only the filled part has no blue.
    building.OwnMaterial()->SetFloat(ShaderProperty::Id("_FillPercent"), 0.25f);
    EXPECT_LT(ColorAt({0, -2.4f, 0}).b, 0.1f);
    EXPECT_GT(ColorAt({0, -1.6f, 0}).b, 0.5f);
}

TEST_F(Drawing, AChangedMeshAndANewWindowAreDrawnAfresh) {
    const auto mesh = std::make_shared<Mesh>("Generated Mesh");
    Place("box", kZero, kOne, Material::Load("unlit")).SetMesh(mesh);
    mesh->SetGeometry({{-4, 0, 0}, {-4, 4, 0}, {0, 0, 0}}, {0, 1, 2});
    window->Preload();
    EXPECT_TRUE(Shows({-3, 1, 0}, kOne));

    // The triangle moves from the left half of the picture to the right, so the old point has to
    // turn black. The new window must then show this second shape, not the first.
    mesh->SetGeometry({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(Shows({-3, 1, 0}, kZero));
    OpenWindow();
    EXPECT_TRUE(Shows({1, 1, 0}, kOne));
    // A single vertex cannot serve the indices 1 and 2.
    EXPECT_THROW(mesh->SetGeometry({kZero}, {0, 1, 2}), std::out_of_range);
}

// The atlas keeps no pixels of its own once they are sent, so what joins it later, and a new context, must still
// show every picture.
TEST_F(Drawing, PicturesShowWhenAddedAfterTheAtlasWasSentAndInANewWindow) {
    const auto place = [this](std::string_view name, std::string_view fill, float x) {
        assets.Write(
            fmt::format("pictures/{}.svg", name),
            fmt::format(R"(<svg width="200" height="200"><rect width="200" height="200" fill="{}"/></svg>)", fill));
        auto& sprite = Object::Create(std::string(name)).AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite(name);
        sprite.GetTransform().SetPosition({x, 0, 0});
    };
    // Shown before the second picture exists, so that the atlas has already been sent when that
    // one joins it.
    place("early", "#F00", -3);
    EXPECT_TRUE(Shows({-3, 0, 0}, {1, 0, 0}));
    place("late", "#00F", 3);
    EXPECT_TRUE(Shows({3, 0, 0}, {0, 0, 1}));
    OpenWindow();
    EXPECT_TRUE(Shows({-3, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Shows({3, 0, 0}, {0, 0, 1}));
}

TEST_F(Drawing, AShotIsWrittenOrItsFailureReported) {
    window->DrawFrame();
    // Writing the empty file creates the pictures folder, and the shot then replaces the file. The
    // sprite read back from it has the size of the window.
    assets.Write("pictures/shot.png", "");
    ASSERT_TRUE(window->SavePng(assets.folder / "pictures/shot.png"));
    EXPECT_EQ(Sprite("shot").Size(), Vector2(100, 100));

    const LogCapture log;
    // Nothing has created this folder, so the file cannot be opened.
    EXPECT_FALSE(window->SavePng(assets.folder / "absent/shot.png"));
}

TEST(Window, NoDisplayIsAClearError) {
    // With SDL bound to X11 and no DISPLAY to connect to, opening a window fails even on a machine
    // that has a screen.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    EXPECT_THAT([] { const Window window({}); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("No usable display")));
}
