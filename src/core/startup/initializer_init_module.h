#pragma once

#include "core/startup/init_module.h"
#include "engine/scene/object_template.h"

namespace Corvane {

// The SystemMessage component derives from this, which is how this layer knows it without seeing it.
class ISystemMessage {
public:
    virtual ~ISystemMessage() = default;
};

// Chooses how the loading screen ends, and creates the object that shows system messages.
class InitializerInitModule : public InitModule {
public:
    bool manualControlMode = false;  // the loading screen waits for GameLoading::MarkAsReadyToHide
    ObjectTemplate systemMessagePrefab;
    FIELDS(manualControlMode, systemMessagePrefab)

    std::string_view ModuleName() const override { return "Initializer Settings"; }
    void CreateComponent() override;
};

}  // namespace Corvane
