#pragma once

#include "engine/canvas/graphics/image.h"
#include "tween/ui_particles/ui_particle_settings.h"

namespace Corvane::UI::Particle {

// One pooled image that flies across a canvas. Its emitter moves it, and returns it by deactivating it.
class UIParticle : public Component {
public:
    Ref<Image> image;

    // Starts it as if it had been born `timeSpend` seconds ago.
    void Init(const UIParticleSettings& particleSettings, float timeSpend, Vector2 targetAnchoredPosition,
              Vector2 normalizedVelocity);
    // Moves it on by a frame, or gives true if its life is over.
    bool Tick();

    const UIParticleSettings* Settings() const { return settings; }
    bool IsActive() const { return GetObject().IsActiveInHierarchy(); }
    void SetIsActive(bool active) const { SetActive(active); }
    Sprite GetSprite() const { return image->GetSprite(); }
    void SetSprite(Sprite sprite) const { image->SetSprite(sprite); }
    Vector2 Size() const { return RectOf(*this).SizeDelta(); }
    void SetSize(Vector2 size) const { RectOf(*this).SetSizeDelta(size); }
    Vector2 AnchoredPosition() const { return RectOf(*this).AnchoredPosition(); }
    void SetAnchoredPosition(Vector2 position) const { RectOf(*this).SetAnchoredPosition(position); }
    Vector3 EulerAngles() const { return GetTransform().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) const { GetTransform().SetEulerAngles(angles); }
    Color GetColor() const { return image->GetColor(); }
    void SetColor(Color color) const;  // rounded to 8 bits a channel

private:
    Vector2 DrawVelocity(Vector2 direction, Vector2 offset) const;

    const UIParticleSettings* settings = nullptr;
    float spawnTime = 0.0f;
    float lifetime = 0.0f;
    Color startColor;
    Vector2 startSize{0.0f};
    Vector2 velocity{0.0f};
    float dumping = 0.0f;
    Vector3 angularVelocity = kZero;  // degrees a second
};

}  // namespace Corvane::UI::Particle
