/*
 * Spawns floating texts from one pool per kind, looked up by the hash of the kind's name. Init
 * publishes the controller for the static functions and registers its cases, and until then
 * spawning gives null. Each spawn takes a pooled copy, places it and activates its behaviour. The
 * cases own the pools, and the lookup table only refers to them.
 */
#include "tween/floating_texts/floating_text_controller.h"

#include "core/utilities/string_hash.h"
#include "engine/scene/log.h"

namespace Corvane {

void FloatingTextController::Init() {
    floatingTextController = this;
    floatingTextLink.clear();
    for (FloatingTextCase& textCase : floatingTextCases) Register(textCase);
}

// A case that fails a check is logged and left out of the table, so spawning it gives null while
// the other kinds still work.
void FloatingTextController::Register(FloatingTextCase& textCase) {
    if (textCase.name.empty()) {
        return Log::Error(
            "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please ensure "
            "the 'name' field is not empty before proceeding.");
    }

    const ObjectTemplate& prefab = textCase.floatingTextBehavior;
    if (!prefab || !prefab.Prototype().GetComponent<FloatingTextBaseBehavior>()) {
        return Log::Error(
            "Floating Text ({0}) initialization failed. No Floating Text Behavior linked. Please assign a valid "
            "Floating Text Behavior before proceeding.",
            textCase.name);
    }

    const int nameHash = StringHash(textCase.name);
    // The first case with a name keeps it. Two different names with the same hash would be refused
    // here too, since the table knows only hashes.
    if (floatingTextLink.contains(nameHash)) {
        return Log::Error("[Floating Text]: The name '{0}' is used more than once.", textCase.name);
    }

    // A repeated Init clears the table but keeps a pool that exists, along with the copies it has
    // made.
    if (!textCase.floatingTextPool) textCase.floatingTextPool = std::make_unique<Pool>(prefab);
    floatingTextLink[nameHash] = textCase.FloatingTextPool();
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, Vector3 position) {
    return SpawnFloatingText(name, "", position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int nameHash, Vector3 position) {
    return SpawnFloatingText(nameHash, "", position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, std::string_view text,
                                                                    Vector3 position, Quaternion rotation,
                                                                    float scaleMultiplier, Color color) {
    // Callers that spawn often can keep the hash and skip this step.
    return SpawnFloatingText(StringHash(name), text, position, rotation, scaleMultiplier, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int nameHash, std::string_view text,
                                                                    Vector3 position, Quaternion rotation,
                                                                    float scaleMultiplier, Color color) {
    if (!floatingTextController) return nullptr;
    const auto found = floatingTextController->floatingTextLink.find(nameHash);
    if (found == floatingTextController->floatingTextLink.end()) return nullptr;
    const Object* copy = found->second->GetPooledObject();
    if (!copy) return nullptr;

    // Placing comes before Activate, because drifting texts work out their target from the
    // position they have at that moment.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    auto* behavior = copy->GetComponent<FloatingTextBaseBehavior>();
    // The behaviour is not checked for null here, because Register accepts only templates that
    // carry one.
    behavior->Activate(text, scaleMultiplier, color);
    return behavior;
}

void FloatingTextController::Unload() {
    if (!floatingTextController) return;
    for (const FloatingTextCase& textCase : floatingTextController->floatingTextCases) {
        // Cases that were refused at registration may have no pool.
        if (Pool* pool = textCase.FloatingTextPool()) pool->ReturnToPoolEverything(true);
    }
}

void FloatingTextController::OnDestroy() {
    for (const FloatingTextCase& textCase : floatingTextCases) {
        if (Pool* pool = textCase.FloatingTextPool()) PoolManager::DestroyPool(pool);
    }
}

}  // namespace Corvane
