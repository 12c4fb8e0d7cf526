/*
 * Builds objects and components and leaves their lifetimes and callbacks to Lifecycle. Create and
 * Adopt share one order: fill in the links and the component list first, refresh last, so whatever
 * the refresh runs finds them complete. The transform enters the list first and therefore dies
 * last.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"

Object& Object::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Object& object = Lifecycle::Own(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    object.isActiveInHierarchy = !parent || parent->GetObject().isActiveInHierarchy;
    // Taken before the move below, which leaves the unique_ptr empty.
    object.transform = transform.get();
    transform->ownerObject = &object;
    object.components.push_back(std::move(transform));
    object.transform->Attach(parent);
    Lifecycle::Refresh(*object.transform);
    return object;
}

// Later components may lean on earlier ones, and all of them on the transform.
Object::~Object() {
    while (!components.empty()) {
        // Off the list before it dies, so a lookup from its destructor cannot find a component
        // that is half gone.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

void Object::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    if (Transform* parent = transform->Parent()) parent->OnChildrenChanged();
    Lifecycle::RefreshActivity(*this);
}

void Object::KeepAcrossScenes() {
    transform->Root().GetObject().isKept = true;
}

void Object::Adopt(std::unique_ptr<Component> component, const Component::Life& life) {
    const bool isEnabled = component->life.isEnabled;  // its constructor may have disabled it
    // This replaces the whole struct, hence the flag saved above and put back below.
    component->life = life;
    component->life.isEnabled = isEnabled;
    component->ownerObject = this;
    components.push_back(std::move(component));
    Lifecycle::Refresh(*components.back());
}

void Destroy(Object* object) {
    if (object) Lifecycle::QueueDestruction(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::QueueDestruction(*component);
}

void DestroyNow(Object* object) {
    if (object) Lifecycle::Destroy(*object);
}
