#include "content/drops/world_sign.h"

#include "engine/render/camera.h"

namespace {

constexpr float kSignScale = 0.01f;

class FaceCamera : public Component {
public:
    void OnLateFrame() override {
        if (const Camera* camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
};

}  // namespace

Canvas& WorldSign(Object& owner, float height, Vector2 size) {
    RectTransform& sign = kit::Box(owner, "Sign", at::Center(0.0f, height, size.x, size.y));
    sign.SetLocalScale(kSignScale);
    return sign.GetObject().AddComponent<Canvas>(Canvas::RenderMode::World);
}

void KeepFacingCamera(Canvas& sign) {
    sign.GetObject().AddComponent<FaceCamera>();
}
