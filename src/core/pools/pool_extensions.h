#pragma once

#include "core/pools/pool_base.h"

namespace Corvane::PoolExtensions {

// The pool registered under the template's name, or else a new one that lasts for the whole process.
IPool& GetPool(const ObjectTemplate& prefab);
void Destroy(IPool* pool);

// For placing a copy that has just been taken. Each gives the object back, so that calls nest.
Object& SetPosition(Object& object, Vector3 position);
Object& SetPositionAndRotation(Object& object, Vector3 position, Quaternion rotation);
Object& SetLocalPosition(Object& object, Vector3 position);
Object& SetScale(Object& object, Vector3 localScale);
Object& SetEulerAngles(Object& object, Vector3 angles);
Object& SetLocalEulerAngles(Object& object, Vector3 angles);
Object& SetRotation(Object& object, Quaternion rotation);
Object& SetLocalRotation(Object& object, Quaternion rotation);
Object& SetParent(Object& object, Transform* parent);

}  // namespace Corvane::PoolExtensions
