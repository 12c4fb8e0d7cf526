#pragma once

#include "core/pools/pool_base.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/type_name.h"

namespace Corvane {

// A pool of copies of one template, which grows on demand.
//
// Its owner keeps it in a std::unique_ptr, and calls PoolManager::DestroyPool when the copies should go too. A pool
// that simply ends frees its name and leaves its copies to the scene.
class Pool : public PoolBase {
public:
    ObjectTemplate prefab;

    // A pool whose fields are set one by one. It is initialised by Init or at first use.
    Pool() = default;
    // These initialise it at once. Without a name it takes the template's.
    explicit Pool(const ObjectTemplate& source, Transform* container = nullptr);
    Pool(const ObjectTemplate& source, std::string poolName, Transform* container = nullptr);

    const ObjectTemplate& Prefab() const { return prefab; }

    Object* GetPooledObject() override { return TakeCopy(0); }

protected:
    std::vector<ObjectTemplate> Templates() const override { return {prefab}; }

    void Setup(const ObjectTemplate& source, std::string poolName, Transform* container);
    void ReportMissingComponent(const std::string& typeName) const;
};

// A pool whose template carries a T, and which hands out that component.
template <class T>
class PoolGeneric final : public Pool {
public:
    PoolGeneric() = default;
    explicit PoolGeneric(const ObjectTemplate& source, Transform* container = nullptr) {
        Setup(source, source.Name(), container);
    }
    PoolGeneric(const ObjectTemplate& source, std::string poolName, Transform* container = nullptr) {
        Setup(source, std::move(poolName), container);
    }

    T* GetPooledComponent() {
        const Object* copy = GetPooledObject();
        return copy ? copy->GetComponent<T>() : nullptr;
    }

private:
    bool Accepts(const ObjectTemplate& source) const override {
        if (source.Prototype().GetComponent<T>()) return true;
        ReportMissingComponent(TypeName<T>());
        return false;
    }
};

}  // namespace Corvane
