/*
 * Tweens a colour or float shader property, either on a material or in one renderer's own property
 * block. A single case template serves both: PropertiesOf turns the target into the block to write
 * to, and the Set parameter picks the typed setter. The caller supplies the start value, because a
 * material is read directly while a renderer's start comes from a block passed in.
 */
#include "tween/cases/material_tween_cases.h"

#include "engine/render/renderer.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace {

MaterialPropertyBlock& PropertiesOf(Material& material) {
    return material;
}

// The overload is chosen by what the case's pointer refers to, so Write needs no branch for
// materials and renderers.
MaterialPropertyBlock& PropertiesOf(Renderer& renderer) {
    return renderer.Properties();
}

// `Pointer` is what holds the material or the renderer.
template <class Pointer, class Value, void (MaterialPropertyBlock::*Set)(int, Value)>
class ShaderPropertyCase : public TweenCase {
public:
    ShaderPropertyCase(Pointer target, int id, Value start, Value result)
        : tweenObject(std::move(target)), propertyID(id), startValue(start), resultValue(result) {
        // Decided at compile time: a target type without GetObject leaves parentObject as the base
        // class set it.
        if constexpr (requires { tweenObject->GetObject(); }) parentObject = tweenObject->GetObject();
    }

    bool Validate() override { return tweenObject != nullptr; }
    // Halfway through a linear tween from 2 to 6 this writes 4. Overshooting easings go past the
    // end values, since nothing is clamped.
    void Invoke(float /*deltaTime*/) override { Write(LerpUnclamped(startValue, resultValue, Interpolate(state))); }
    void DefaultComplete() override { Write(resultValue); }

private:
    void Write(Value value) { (PropertiesOf(*tweenObject).*Set)(propertyID, value); }

    Pointer tweenObject;
    int propertyID;
    Value startValue;
    Value resultValue;
};

namespace MaterialTweenCases {
using MaterialColor = ShaderPropertyCase<MaterialPtr, Color, &MaterialPropertyBlock::SetColor>;
using MaterialFloat = ShaderPropertyCase<MaterialPtr, float, &MaterialPropertyBlock::SetFloat>;
}  // namespace MaterialTweenCases

namespace RendererTweenCases {
using PropertyBlockColor = ShaderPropertyCase<Ref<Renderer>, Color, &MaterialPropertyBlock::SetColor>;
using PropertyBlockFloat = ShaderPropertyCase<Ref<Renderer>, float, &MaterialPropertyBlock::SetFloat>;
}  // namespace RendererTweenCases

}  // namespace

TweenHandle DOColor(MaterialPtr material, int colorID, Color resultValue, TweenTiming timing) {
    if (!material) return {};
    // The start must be read before the pointer is moved into the case, because the move leaves
    // `material` empty.
    const Color start = material->GetColor(colorID);
    return MakeTween<MaterialTweenCases::MaterialColor>(std::move(material), colorID, start, resultValue)
        .StartTween(timing);
}

TweenHandle DoFloat(MaterialPtr material, int floatID, float resultValue, TweenTiming timing) {
    if (!material) return {};
    const float start = material->GetFloat(floatID);
    return MakeTween<MaterialTweenCases::MaterialFloat>(std::move(material), floatID, start, resultValue)
        .StartTween(timing);
}

TweenHandle DOPropertyBlockColor(Ref<Renderer> renderer, int colorID,
                                 const MaterialPropertyBlock& materialPropertyBlock, Color resultValue,
                                 TweenTiming timing) {
    // The start comes from the given block, not from the renderer. If the two differ, the renderer
    // jumps to the block's value at the first write.
    const Color start = materialPropertyBlock.GetColor(colorID);
    return MakeTween<RendererTweenCases::PropertyBlockColor>(renderer, colorID, start, resultValue).StartTween(timing);
}

TweenHandle DOPropertyBlockFloat(Ref<Renderer> renderer, int floatID,
                                 const MaterialPropertyBlock& materialPropertyBlock, float resultValue,
                                 TweenTiming timing) {
    const float start = materialPropertyBlock.GetFloat(floatID);
    return MakeTween<RendererTweenCases::PropertyBlockFloat>(renderer, floatID, start, resultValue).StartTween(timing);
}

}  // namespace Corvane
