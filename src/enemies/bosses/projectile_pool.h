#pragma once

#include <memory>

#include "core/pools/pool.h"

namespace Corvane::Brakkan {

// The pool of a boss's projectiles, named after their template. Bosses that fire the same thing share it, and it ends,
// with all its copies, when the last of them lets go.
std::shared_ptr<Pool> ShareProjectilePool(const ObjectTemplate& prefab);

}  // namespace Corvane::Brakkan
