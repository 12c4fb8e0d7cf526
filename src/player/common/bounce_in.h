#pragma once

#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {

// How a new look or a new gun makes its entrance: it springs up to its full size.
inline void BounceIn(Transform& target) {
    target.SetLocalScale(0.6f);
    DOScale(target, 1.0f, 0.4f).SetEasing(Ease::Type::BackOut);
}

}  // namespace Corvane::Brakkan
