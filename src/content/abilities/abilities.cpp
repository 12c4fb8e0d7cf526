/*
 * Registers builders for the shield, the zones and the storm under their template names, and
 * assembles the manager that holds the ability list. Registering hands over functions, and the
 * objects come into being when a template is built under some parent. Zones and storm start from
 * the same trigger sphere, to which each builder adds its look, its effects and its controlling
 * component.
 */
#include "content/abilities/abilities.h"

#include "content/abilities/ability_cards.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/assets.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/effects/player_followers.h"
#include "player/abilities/effects/storm_ability.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr float kStormRadius = 2.6f;
constexpr Effects::Start kAlwaysOn = Effects::Start::WhenActivated;

// The layer and the trigger flag go together: the sphere detects what enters it on the Ability
// layer and does not push anything away.
Object& BuildTrigger(Transform* parent, float radius) {
    Object& object = Object::Create("Ability", parent);
    object.SetLayer(Layers::Number("Ability"));
    object.AddComponent<SphereCollider>(radius).SetTrigger(true);
    return object;
}

Object& BuildShield(Transform* parent) {
    Object& object = Object::Create("Shield", parent);
    AddModel(object, "abilities/shield");
    auto& shield = object.AddComponent<Shield_Controller>();
    shield.Materialname = object;
    shield.OriginalM = Material::Load("shield");
    shield.Newm = Material::Load("worn shield");
    return object;
}

// One unit in radius, to be scaled to its range. The template and its effect share their name.
void RegisterZone(const std::string& name, const std::string& model, AudioClip AudioClips::*sound) {
    // Captures by value, because name and model are references to temporaries that are gone once
    // registration ends, long before a zone is built.
    ObjectTemplate::Register(name, [=](Transform* parent) -> Object& {
        Object& object = BuildTrigger(parent, 1.0f);
        AddModel(object, model).sortingOrder = -1;
        Effects::Create(name, &object.GetTransform(), kAlwaysOn);
        object.AddComponent<ZoneAbility>();
        // The member pointer is resolved at build time, so the audio clips have to be available
        // when a zone is built, not yet when it is registered.
        object.AddComponent<ZoneController>().startSound = AudioController::GetAudioClips().*sound;
        return object;
    });
}

Object& BuildStorm(Transform* parent) {
    Object& object = BuildTrigger(parent, kStormRadius);
    MeshRenderer& cloud = AddModel(object, "abilities/storm_cloud");
    Effects::Create("Storm Trail", &object.GetTransform(), kAlwaysOn);

    Object& strikes = Object::Create("Strikes", &object.GetTransform());
    // Switched off before its children are added, so that the ring and the effect, which starts on
    // activation, wait until the object is activated through landedLook.
    strikes.SetActive(false);
    AddModel(strikes, "abilities/storm_ring").sortingOrder = -1;
    Effects::Create("Storm Strikes", &strikes.GetTransform(), kAlwaysOn);

    auto& storm = object.AddComponent<StormAbility>();
    // A template, not a live effect like the two above, so the storm can create an impact whenever
    // it needs one.
    storm.impactEffect = Effects::Template("Storm Impact", kAlwaysOn);
    storm.landedLook = strikes;
    storm.cloud = cloud;
    return object;
}

}  // namespace

void RegisterAbilityEffects() {
    ObjectTemplate::Register("Shield", &BuildShield);
    RegisterZone("Fire Zone", "abilities/fire_zone", &AudioClips::Balzingfield);
    RegisterZone("Electric Zone", "abilities/electric_zone", &AudioClips::Shockingfield);
    RegisterZone("Poison Zone", "abilities/poison_zone", &AudioClips::Toxicfield);
    ObjectTemplate::Register("Storm", &BuildStorm);
}

void BuildAbilityManager() {
    Object& object = Object::Create("Ability Manager");
    auto& manager = object.AddComponent<AbilityManager>();
    // BuildAbilityPage reads this list through AbilityManager::Instance, so the manager has to be
    // filled before that page is built.
    manager.abilities = Assets::Read<AbilityDatabase>("data/abilities").abilities;
    manager.abilityUIPrefab = AbilityCellTemplate();
    manager.upgradeParticleEffect = Effects::Template("Upgrade", kAlwaysOn);
    manager.AbilitiesContainer = Object::Create("Abilities", &object.GetTransform()).GetTransform();
}
