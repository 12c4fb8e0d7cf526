#pragma once

#include <memory>

#include "core/logging/logs.h"
#include "core/utilities/type_name.h"

namespace Halvek {

// The base of a plain service of which there is one. It is made at first use and lives until it is disposed.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!instance) instance = new T;
        return *instance;
    }

    // These are called on Instance(), which is what makes sure that it exists.
    virtual void Initialize() {}
    virtual void Preload() {}

    // Ends the instance; the next Instance() makes a new one.
    void Dispose() {
        OnDispose();
        const std::unique_ptr<Singleton> ending(this == instance ? std::exchange(instance, nullptr) : nullptr);
        Announce("Destroyed.");
    }

protected:
    Singleton() { Announce("Initialized"); }

    virtual void OnDispose() {}

private:
    static void Announce(std::string_view what) {
        Logs::Log(fmt::format("[Singleton][{}] {}", TypeName<T>(), what), Logs::Settings::CoreLogEnable,
                  Logs::Color::Green);
    }

    // Not freed at exit: components that are destroyed then may still use it.
    static inline T* instance = nullptr;
};

}  // namespace Halvek
