#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

namespace Corvane {

// The smallest pool: no name, no cap and no registry. Its template carries a T, and its copies must outlive it.
template <class T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(ObjectTemplate source, int maxCount, Transform* container)
        : prefab(std::move(source)), parent(container) {
        for (int i = 0; i < maxCount; ++i) AddInactiveCopy();
    }

    // The first inactive copy, or else a new one; either way activated.
    T* GetComponent() {
        T* component = FindFree();
        if (!component) component = AddInactiveCopy();
        component->SetActive(true);
        return component;
    }

    int Count() const { return static_cast<int>(pooledComponents.size()); }

private:
    T* FindFree() const {
        for (T* component : pooledComponents) {
            if (component && !component->GetObject().IsActiveSelf()) return component;
        }
        return nullptr;
    }

    T* AddInactiveCopy() {
        Object& copy = prefab.InstantiateInactive(parent);
        return pooledComponents.emplace_back(copy.GetComponent<T>()).operator->();
    }

    ObjectTemplate prefab;
    Ref<Transform> parent;
    std::vector<Ref<T>> pooledComponents;
};

}  // namespace Corvane
