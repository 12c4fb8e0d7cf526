#pragma once

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

// Where a link is looked for.
struct AutoAssignAttribute {
    enum class Scope {
        Children,  // the object and everything below it, active or not
        Parent,    // the object and its ancestors
        Global     // the active objects of the scene
    };

    Scope scope = Scope::Children;
};

class AutoAssignFields;

// A component whose links can be filled for it. It names each: fields.Fill(icon, {Scope::Children}).
class IAutoAssigned {
public:
    virtual ~IAutoAssigned() = default;

    virtual void ListAssignedFields(const AutoAssignFields& fields) = 0;
};

// Fills the links of another component with the first component of each one's type, searching from its own object.
class AutoAssignFields : public Component {
public:
    static constexpr int kCreationOrder = -100;  // the links are there when that component is created

    Ref<IAutoAssigned> component;

    void Assign() const {
        if (!component) return Log::Error("[AutoAssign] null main component!");
        component->ListAssignedFields(*this);
    }

    template <class T>
    void Fill(Ref<T>& member, AutoAssignAttribute attribute) const {
        switch (attribute.scope) {
            case AutoAssignAttribute::Scope::Children: member = GetComponentInChildren<T>(true); break;
            case AutoAssignAttribute::Scope::Parent: member = GetComponentInParent<T>(); break;
            case AutoAssignAttribute::Scope::Global: member = Scene::FindComponent<T>(); break;
        }
    }

    void OnCreate() override { Assign(); }
};
