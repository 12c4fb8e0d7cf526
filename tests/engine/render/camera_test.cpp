/*
 * Checks a camera's conversions between world, screen and viewport against one another, the
 * visibility of renderers, and the length of a trail. No test here opens a window: the answers
 * come from the objects in the scene alone. The visibility test also destroys what it made and
 * checks that the main camera and the list of renderers are gone with it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/object.h"
#include "support/frames.h"
#include "support/matchers.h"

TEST(Camera, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    auto& camera = Object::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPositionAndRotation({1, 30, -27}, Euler(48, 10, 0));
    const Vector3 point{3, 1, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point));

        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, point)), point));

        // Dividing by w takes clip space to -1..1, and halving and adding 0.5 takes that to the
        // viewport's 0..1, so a clip x of 0 lands at 0.5.
        const Vector4 clip = camera.GetView().viewProjection * Vector4(point, 1.0f);
        EXPECT_TRUE(IsNear(Vector2(clip) / clip.w * 0.5f + 0.5f, Vector2(camera.WorldToViewportPoint(point))));
    }
}

TEST(Camera, VisibilityNeedsNoDrawing) {
    MeshRenderer& box = AddModel(Object::Create("Box"), "box");
    EXPECT_FALSE(box.IsVisible());
    Object& camera = Object::Create("Camera");
    camera.AddComponent<Camera>();

    // At a distance of 10 the picture ends at x = 3.25.
    const std::vector<std::pair<Vector3, bool>> cases{
        {{0, 0, 10}, true}, {{3.6f, 0, 10}, true}, {{4.2f, 0, 10}, false}, {{0, 0, -10}, false}};
    // The box is one unit wide: at x = 3.6 its inner side is at 3.1, within the edge at 3.25, and
    // at 4.2 it is at 3.7, beyond it.
    for (const auto& [position, visible] : cases) {
        box.GetTransform().SetPosition(position);
        EXPECT_EQ(box.IsVisible(), visible) << position.x << " " << position.z;
    }
    DestroyNow(camera);
    DestroyNow(box.GetObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Renderer::All().empty());
}

TEST(Trail, IsAsLongAsItsTimeAndStartsAfreshWhenItsObjectIsReused) {
    auto& trail = Object::Create("Bullet").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        trail.GetTransform().SetPosition({0.0f, 0.0f, 0.1f * static_cast<float>(frame)});
        RunFrames();
    }
    // The 3 units are 30 frames of 0.1 each, which is half a second at 60 frames a second; the
    // object itself has moved 5.9.
    EXPECT_NEAR(trail.GetBounds().Size().z, 3.0f, 0.01f);

    trail.SetActive(false);
    // A point kept from before would stretch the bounds from z = 5.9 to the new place.
    trail.GetTransform().SetPosition({9, 9, 9});
    trail.SetActive(true);
    RunFrames();
    EXPECT_EQ(trail.GetBounds().Size(), kZero);
}
