#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

namespace Corvane {

// A named pool of reusable objects. A copy is free while it is inactive, so its user returns it by deactivating it.
class IPool : public Referable {
public:
    IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    // Registers the pool with the PoolManager, or logs why it cannot. It creates no copy.
    virtual void Init() = 0;
    // An active copy. Null at the cap, or when the pool cannot be initialised.
    virtual Object* GetPooledObject() = 0;
    // Creates inactive copies until there are `count`.
    virtual void CreatePoolObjects(int count) = 0;
    virtual void ReturnToPoolEverything(bool resetParent = false) = 0;
    // Destroys the copies. The pool stays registered.
    virtual void Clear() = 0;
};

// What the named pools have in common: a list of copies for each of their templates.
class PoolBase : public IPool {
public:
    std::string name;
    Ref<Transform> objectsContainer;  // the parent of new copies; without one they are roots
    bool capSize = false;
    int maxSize = 10;  // copies of one template, when capped

    const std::string& Name() const override { return name; }
    int MaxSize() const { return maxSize; }
    bool CapSize() const { return capSize; }
    Transform* ObjectsContainer() const { return objectsContainer; }

    void Init() override;
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent = false) override;
    void Clear() override;

protected:
    virtual std::vector<ObjectTemplate> Templates() const = 0;
    // Logs its reason when it refuses.
    virtual bool Accepts(const ObjectTemplate& /*prefab*/) const { return true; }

    // The first free copy of the template at an index of Templates(), or else a new one.
    Object* TakeCopy(std::size_t index);

private:
    struct Shelf {
        ObjectTemplate prefab;
        std::vector<Ref<Object>> copies;  // in the order of their creation
    };

    bool CanInit(const std::vector<ObjectTemplate>& templates) const;
    Object& AddInactiveCopy(Shelf& shelf);

    std::vector<Shelf> shelves;  // empty until the pool is initialised
};

}  // namespace Corvane
