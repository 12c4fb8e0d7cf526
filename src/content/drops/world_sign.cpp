/*
 * Makes a world-space canvas above an object, laid out in canvas units and shrunk by its local
 * scale, and can add a component that turns it to the camera.
 */
#include "content/drops/world_sign.h"

#include "player/common/face_camera.h"

namespace {

constexpr float kSignScale = 0.01f;

class Billboard : public Component {
public:
    void OnLateFrame() override { Corvane::Brakkan::FaceCamera(GetTransform()); }
};

}  // namespace

Canvas& WorldSign(Object& owner, float height, Vector2 size) {
    // The scale shrinks the sign itself and not its position, so `height` stays in the owner's
    // units.
    RectTransform& sign = kit::Box(owner, "Sign", at::Center(0.0f, height, size.x, size.y));
    sign.SetLocalScale(kSignScale);
    return sign.GetObject().AddComponent<Canvas>(Canvas::RenderMode::World);
}

void KeepFacingCamera(Canvas& sign) {
    sign.GetObject().AddComponent<Billboard>();
}
