#pragma once

// The bases of components of which there is one. They differ in what Instance() does when there is none yet; each has
// an "Alive" twin whose object outlives scene changes.

#include "core/logging/logs.h"
#include "core/utilities/type_name.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"

namespace Halvek {

// The first one to be created is the instance, and a later one destroys its own object. Set-up goes into OnAwake; an
// override of OnDestroy calls this one's.
template <class T>
class ASingletonVesk : public Component {
public:
    static bool Initialized() { return instance != nullptr; }

    // Called on Instance(), which is what makes sure that it exists.
    virtual void Preload() {}

    void OnCreate() final {
        if (instance && instance != this) {
            Announce("Initialized multiple times", Logs::Color::Red);
            DestroyNow(GetObject());
            return;
        }
        instance = static_cast<T*>(this);
        if (KeepAlive()) GetObject().KeepAcrossScenes();
        Announce(KeepAlive() ? "Initialized. KeepAlive=True" : "Initialized. KeepAlive=False", Logs::Color::Green);
        OnAwake();
    }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        Announce("Destroyed.", Logs::Color::Green);
    }

protected:
    virtual bool KeepAlive() const { return false; }
    virtual void OnAwake() {}

    // The instance, which may also be a component of the scene that has not had its OnCreate yet.
    static T* Find() {
        if (!instance) instance = Scene::FindComponent<T>();
        return instance;
    }

    static std::string Line(std::string_view what) {
        return fmt::format("[SingletonVesk][{}] {}", TypeName<T>(), what);
    }

private:
    static void Announce(std::string_view what, Logs::Color color) {
        Logs::Log(Line(what), Logs::Settings::CoreLogEnable, color);
    }

    static inline Ref<T> instance;
};

// Has to be placed in the scene.
template <class T>
class SingletonBind : public ASingletonVesk<T> {
public:
    // Null, with an error, when the scene has none.
    static T* Instance() {
        T* found = SingletonBind::Find();
        if (!found) Logs::LogError(SingletonBind::Line("must be added to scene before run! Instance=null"), true);
        return found;
    }
};

// Makes an object for itself when the scene has none.
template <class T>
class SingletonFree : public ASingletonVesk<T> {
public:
    static T* Instance() {
        T* found = SingletonFree::Find();
        return found ? found : &Object::Create(TypeName<T>()).template AddComponent<T>();
    }
};

// Is copied from the object template that is registered under ResourcePath() when the scene has none.
template <class T>
class SingletonResourcesPrefab : public ASingletonVesk<T> {
public:
    static std::string ResourcePath() { return fmt::format("Prefabs/{0}/{1}", TypeName<T>(), TypeName<T>()); }

    // Null, with an error, when the template is missing or does not carry a T.
    static T* Instance() {
        if (T* found = SingletonResourcesPrefab::Find()) return found;

        const ObjectTemplate prefab = ObjectTemplate::Find(ResourcePath());
        if (!prefab) return Refuse("Wrong resources path");
        if (!prefab.Prototype().template GetComponent<T>()) return Refuse("Component not found in object");
        return prefab.Instantiate().template GetComponent<T>();
    }

private:
    static T* Refuse(std::string_view reason) {
        Logs::LogError(SingletonResourcesPrefab::Line(fmt::format("{}: {}!", reason, ResourcePath())), true);
        return nullptr;
    }
};

template <class Base>
class KeptAlive : public Base {
protected:
    bool KeepAlive() const override { return true; }
};

template <class T>
using SingletonBindAlive = KeptAlive<SingletonBind<T>>;
template <class T>
using SingletonFreeAlive = KeptAlive<SingletonFree<T>>;
template <class T>
using SingletonResourcesPrefabAlive = KeptAlive<SingletonResourcesPrefab<T>>;

}  // namespace Halvek
