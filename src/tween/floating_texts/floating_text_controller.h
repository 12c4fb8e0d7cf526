#pragma once

#include <unordered_map>

#include "core/pools/pool.h"
#include "engine/storage/record.h"
#include "tween/floating_texts/floating_text_base_behavior.h"

namespace Corvane {

// One kind of floating text: the name that it is spawned by, and a template whose root carries its behaviour.
struct FloatingTextCase {
    std::string name;
    ObjectTemplate floatingTextBehavior;
    std::unique_ptr<Pool> floatingTextPool;  // made by the controller

    FIELDS(name, floatingTextBehavior)

    const std::string& Name() const { return name; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }
};

// Pops up pooled numbers and short texts in the world. A scene has one, which its controller initialises.
class FloatingTextController : public Component {
public:
    std::vector<FloatingTextCase> floatingTextCases;

    void Init();

    // A kind is given by its name or by the StringHash of that. An unknown one gives null.
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view name, Vector3 position);
    static FloatingTextBaseBehavior* SpawnFloatingText(int nameHash, Vector3 position);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view name, std::string_view text, Vector3 position,
                                                       Quaternion rotation = kNoRotation, float scaleMultiplier = 1.0f,
                                                       Color color = kWhite);
    static FloatingTextBaseBehavior* SpawnFloatingText(int nameHash, std::string_view text, Vector3 position,
                                                       Quaternion rotation = kNoRotation, float scaleMultiplier = 1.0f,
                                                       Color color = kWhite);

    // Takes back every text that is showing.
    static void Unload();

    void OnDestroy() override;

private:
    void Register(FloatingTextCase& textCase);

    static inline Ref<FloatingTextController> floatingTextController;

    std::unordered_map<int, Ref<Pool>> floatingTextLink;
};

}  // namespace Corvane
