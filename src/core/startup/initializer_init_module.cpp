#include "core/startup/initializer_init_module.h"

#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "engine/scene/log.h"

namespace Corvane {

void InitializerInitModule::CreateComponent() {
    if (manualControlMode) GameLoading::EnableManualControlMode();

    if (!systemMessagePrefab) {
        return Log::Warning(
            "The System Message prefab isn't linked. This may affect the user experience while playing your game.");
    }
    if (!systemMessagePrefab.Prototype().GetComponent<ISystemMessage>()) {
        return Log::Error("The Linked System Message prefab doesn't have the SystemMessage component attached to it.");
    }
    systemMessagePrefab.Instantiate().GetTransform().SetParent(Initializer::GameTransform());
}

}  // namespace Corvane
