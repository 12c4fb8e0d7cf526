#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Corvane {
class FloatingTextBaseBehavior;
}

namespace Corvane::Brakkan {

// Spawns the damage numbers of its scene and keeps those that show, so that no two of them overlap and none covers a
// health bar. A new one takes the nearest clear place around where it landed, rising first; one that a bar comes to
// meet moves on. Where nothing is clear, the newest hit is the one to read, and the older numbers in its way go early.
// A scene has one, on its controllers' object.
class DamageNumbers : public Component {
public:
    // A floating text of that kind, near `position`. Null when the kind is unknown or the screen has no room left for
    // it. In a scene without a DamageNumbers it stands where it landed.
    static FloatingTextBaseBehavior* Spawn(std::string_view kind, std::string_view text, Vector3 position);

    void OnCreate() override { instance = this; }
    void OnLateFrame() override;

private:
    bool Place(FloatingTextBaseBehavior& number);
    // The nearest place clear of `fixed`, the bars and the interface, and unless `mayCoverNumbers` of `numbers`.
    std::optional<Vector3> FindPlace(const Camera& camera, const FloatingTextBaseBehavior& number,
                                     const std::vector<Rect>& fixed, const std::vector<Rect>& numbers,
                                     bool mayCoverNumbers) const;
    // Where the others that show are drawn.
    std::vector<Rect> OthersOnScreen(const Camera& camera, const FloatingTextBaseBehavior& except) const;
    void Forget(const FloatingTextBaseBehavior& number);
    void ForgetFinished();

    static inline Ref<DamageNumbers> instance;

    std::vector<Ref<FloatingTextBaseBehavior>> showing;  // oldest first
};

}  // namespace Corvane::Brakkan
