#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

// A thing in the scene: a name, a transform and the components that give it a look and a behaviour. The scene owns
// it; everyone else holds a Ref.
class Object final : public Referable {
public:
    // A new active object at its parent's origin. Interface objects are made with Create<RectTransform>.
    template <class TransformType = Transform>
    static Object& Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<TransformType>());
    }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }  // 0 to 31
    void SetLayer(int value) { layer = value; }

    Transform& GetTransform() const { return *transform; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    // Runs OnCreate, OnEnable or OnDisable before it returns. Deactivating ends the components' routines.
    void SetActive(bool active);

    // Makes this object's root, with everything under it, outlive scene changes.
    void KeepAcrossScenes();

    // On an active object the component is created at once, unless a template or a scene is being wired (Scene::Wire).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned), DescribeCallbacks<T>());
        return component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    // The first component that is a T, which may be a base class or an interface; null without one.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // These search this object first, then its descendants depth first, or its ancestors.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform->Children()) {
            if (!includeInactive && !child->GetObject().isActiveSelf) continue;
            if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
        AppendComponents(found);
        for (const Transform* child : transform->Children()) {
            const Object& below = child->GetObject();
            if (includeInactive || below.isActiveSelf) below.AppendComponentsInChildren(found, includeInactive);
        }
    }

    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return transform->Parent() ? transform->Parent()->GetObject().GetComponentInParent<T>() : nullptr;
    }

    // The transform comes first. Walk it by index if the walk can add components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Lifecycle;
    friend class Transform;

    Object() = default;

    static Object& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Adopt(std::unique_ptr<Component> component, const Component::Life& life);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    // A callback that T does not override still has Component's own member-pointer type.
    template <class T>
    static Component::Life DescribeCallbacks() {
        using Inherited = void (Component::*)();
        Component::Life life;
        life.creationOrder = T::kCreationOrder;
        life.wantsStart = !requires {
            requires std::is_same_v<decltype(&T::OnStart), Inherited>;
        };
        life.wantsPhase[0] = !requires {
            requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
        };
        life.wantsPhase[1] = !requires {
            requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
        };
        life.wantsPhase[2] = !requires {
            requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
        };
        return life;
    }

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool isKept = false;
    bool isDying = false;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

// Destroys it, and an object's children, at the end of the frame; until then it works as before. Null is ignored.
void Destroy(Object* object);
void Destroy(Component* component);
inline void Destroy(Object& object) {
    Destroy(&object);
}
inline void Destroy(Component& component) {
    Destroy(&component);
}

// Destroys it before returning: its Refs are empty. Safe inside its own callbacks, as the memory lasts out the frame.
void DestroyNow(Object* object);
inline void DestroyNow(Object& object) {
    DestroyNow(&object);
}

inline Transform& Component::GetTransform() const {
    return ownerObject->GetTransform();
}

template <class T>
T* Component::GetComponent() const {
    return ownerObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return ownerObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return ownerObject->GetComponentInParent<T>();
}
