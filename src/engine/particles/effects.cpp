/*
 * Reads the JSON files of the "effects" assets into one map from effect name to emitter list, and
 * builds objects from those lists. The map fills on first use, whichever method asks first, and is
 * constant from then on. Create makes the first emitter's object and hangs the others beneath it,
 * while Template checks the name at once and leaves Create until an object is wanted.
 */
#include "engine/particles/effects.h"

#include <fmt/format.h>

#include "engine/particles/particle_drawing.h"
#include "engine/storage/assets.h"

namespace {

using Catalogue = std::map<std::string, std::vector<EmitterSettings>, std::less<>>;

void ReadFile(Archive& file, Catalogue& catalogue) {
    for (const std::string& name : file.MemberNames()) {
        Archive entry = file.Member(name);
        // Names are shared by all the files: emplace keeps the entry that is already there, and
        // isNew is then false.
        const auto [effect, isNew] = catalogue.emplace(name, entry.As<std::vector<EmitterSettings>>());
        entry.Require(isNew, "a name that no other effect has");
        entry.Require(!effect->second.empty(), "at least one emitter");
    }
}

const Catalogue& GetCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue read;
        for (const std::string& asset : Assets::List("effects", ".json")) {
            Assets::Parse(asset, [&](Archive& file) { ReadFile(file, read); });
        }
        return read;
    }();
    return catalogue;
}

ParticleSystem& CreateEmitter(std::string name, EmitterSettings settings, Transform* parent, Effects::Start start) {
    const bool isOnCanvas = dynamic_cast<RectTransform*>(parent) != nullptr;
    // ParticleGraphic draws positions as they are, without the emitter's placement, so canvas
    // particles have to be local. The settings are a copy, so the catalogue keeps its own value.
    settings.local |= isOnCanvas;
    Object& object =
        isOnCanvas ? Object::Create<RectTransform>(std::move(name), parent) : Object::Create(std::move(name), parent);

    auto& system = object.AddComponent<ParticleSystem>(settings);
    // If AddComponent has already run OnEnable, it saw this flag still false, which is why Play
    // may have to be called here.
    system.playWhenActivated = start == Effects::Start::WhenActivated;
    // Outside a template it has been enabled already.
    if (system.playWhenActivated && system.IsActiveAndEnabled()) system.Play(false);
    if (isOnCanvas) {
        auto& graphic = object.AddComponent<ParticleGraphic>();
        if (settings.additive) graphic.SetMaterial(GraphicMaterial::Additive);
    }
    return system;
}

}  // namespace

ParticleSystem& Effects::Create(std::string_view name, Transform* parent, Start start) {
    const std::vector<EmitterSettings>& emitters = Emitters(name);
    ParticleSystem& main = CreateEmitter(std::string(name), emitters.front(), parent, start);
    for (std::size_t i = 1; i < emitters.size(); ++i) {
        // The second emitter of "Minigun Hit" becomes its child "Minigun Hit 1".
        CreateEmitter(fmt::format("{} {}", name, i), emitters[i], &main.GetTransform(), start);
    }
    return main;
}

ObjectTemplate Effects::Template(std::string_view name, Start start) {
    Emitters(name);  // a wrong name is found now, not when the effect is first played
    // The function outlives this call, so it holds its own string and not the caller's view.
    return {std::string(name), [name = std::string(name), start](Transform* parent) -> Object& {
                return Create(name, parent, start).GetObject();
            }};
}

void Effects::LoadAll() {
    GetCatalogue();
}

const std::vector<EmitterSettings>& Effects::Emitters(std::string_view name) {
    const auto found = GetCatalogue().find(name);
    if (found == GetCatalogue().end()) throw AssetError(fmt::format("effects: no effect is named \"{}\"", name));
    // The reference stays valid, because the map does not change after loading.
    return found->second;
}

std::vector<std::string> Effects::Names() {
    std::vector<std::string> names;
    for (const auto& [name, emitters] : GetCatalogue()) names.push_back(name);
    return names;
}
