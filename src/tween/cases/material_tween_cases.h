#pragma once

// Tweens of shader properties, by their ShaderProperty ids.

#include "tween/tween_handle.h"

class Material;
class MaterialPropertyBlock;
class Renderer;

namespace Corvane {

// The case keeps the material alive, and runs to its end whatever becomes of those who draw with it.
TweenHandle DOColor(std::shared_ptr<Material> material, int colorID, Color resultValue, TweenTiming timing);
TweenHandle DoFloat(std::shared_ptr<Material> material, int floatID, float resultValue, TweenTiming timing);

// These change one renderer only, and leave its other properties alone. The block gives the start value and is not
// kept.
TweenHandle DOPropertyBlockColor(Ref<Renderer> renderer, int colorID,
                                 const MaterialPropertyBlock& materialPropertyBlock, Color resultValue,
                                 TweenTiming timing);
TweenHandle DOPropertyBlockFloat(Ref<Renderer> renderer, int floatID,
                                 const MaterialPropertyBlock& materialPropertyBlock, float resultValue,
                                 TweenTiming timing);

}  // namespace Corvane
