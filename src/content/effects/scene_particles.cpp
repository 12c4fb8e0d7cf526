/*
 * Finds a scene's list of effect names and gives a new controller one particle entry for each
 * name, in the listed order.
 */
#include "content/effects/scene_particles.h"

#include <fmt/format.h>

#include "engine/particles/effects.h"
#include "engine/storage/assets.h"

Corvane::ParticlesController& AddParticlesController(Object& object, std::string_view scene) {
    using EffectsByScene = std::map<std::string, std::vector<std::string>, std::less<>>;
    const auto& scenes = Assets::Load<EffectsByScene>("data/particles");
    const auto listed = scenes.find(scene);
    // Thrown before the component is added, so an unknown scene leaves the object as it was. A
    // scene with an empty list is accepted.
    if (listed == scenes.end()) throw AssetError(fmt::format("data/particles.json: expected a field \"{}\"", scene));

    auto& controller = object.AddComponent<Corvane::ParticlesController>();
    for (const std::string& name : listed->second) {
        controller.particles.push_back(std::make_shared<Corvane::Particle>(name, Effects::Template(name)));
    }
    return controller;
}
