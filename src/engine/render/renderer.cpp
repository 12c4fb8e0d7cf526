/*
 * Enabled renderers stand in one list and each remembers its index there, so leaving takes
 * constant time but does not keep the order. Values for drawing are looked up in the renderer's
 * own block first, then in its material, and last comes the caller's fallback.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace {

// Never freed: renderers leave it while the program ends.
std::vector<Renderer*>& Enabled() {
    static auto* renderers = new std::vector<Renderer*>;
    return *renderers;
}

}  // namespace

const MaterialPtr& Renderer::SharedMaterial() const {
    return material ? material : DefaultMaterial();
}

const MaterialPtr& Renderer::DefaultMaterial() const {
    static const MaterialPtr transparent = Material::Unlit(kWhite);
    return transparent;
}

void Renderer::SetMaterial(MaterialPtr newMaterial) {
    material = std::move(newMaterial);
    // The new material may be shared with others, so the next OwnMaterial has to copy again.
    ownsMaterial = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    if (!ownsMaterial) {
        material = std::make_shared<Material>(*SharedMaterial());
        ownsMaterial = true;
    }
    return material;
}

Vector4 Renderer::Property(int id, Vector4 fallback) const {
    const Vector4* value = properties.Find(id);
    if (value == nullptr) value = SharedMaterial()->Find(id);
    return value != nullptr ? *value : fallback;
}

Color Renderer::Tint() const {
    const Vector4 one(1.0f);
    const Vector4 tint = Property(ShaderProperty::kBaseColor, one) * Property(ShaderProperty::kColor, one);
    return {tint.x, tint.y, tint.z, tint.w * Property(ShaderProperty::kAlpha, one).x};
}

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsActiveAndEnabled() && camera != nullptr && camera->GetView().Sees(GetBounds());
}

const std::vector<Renderer*>& Renderer::All() {
    return Enabled();
}

void Renderer::OnEnable() {
    listIndex = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    if (listIndex == kUnlisted) return;
    Renderer* last = Enabled().back();
    // The last entry fills the gap: of four, removing entry 1 puts entry 3 in its place. When this
    // renderer is itself the last, these lines write it over itself, so its own index is reset
    // only at the end.
    Enabled()[listIndex] = last;
    last->listIndex = listIndex;
    Enabled().pop_back();
    listIndex = kUnlisted;
}
