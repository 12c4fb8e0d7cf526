#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

// Names one Referable for as long as it lives, and nothing afterwards. Main thread only.
struct Handle {
    std::uint32_t slot = 0;  // slot 0 is never alive
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    static inline std::uint32_t* generations = nullptr;  // by slot; kept by Referable
};

// The base of whatever a Ref can point at or a callback can be bound to: objects, components, and any plain class
// that wants the same safety. A copy is a new thing with an identity of its own.
class Referable {
public:
    Referable();
    Referable(const Referable& /*other*/) : Referable() {}
    Referable& operator=(const Referable& /*other*/) { return *this; }

    Handle GetHandle() const { return handle; }

    // How many are alive: what a leak would raise.
    static std::size_t LiveCount();

protected:
    ~Referable() { Retire(); }

    // Empties every reference to this, for good.
    void Retire();

private:
    Handle handle;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

// A pointer that reads as null once its target is destroyed. It converts to and from T*, so `if (ref)`, `ref == other`
// and passing it on all work. Using an empty one throws, which the frame logs as an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // U needs to be Referable, T does not: a Ref to an interface is made from the class that implements it.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : pointer(target), handle(target ? target->GetHandle() : Handle{}) {}

    template <class U>
    requires std::derived_from<U, Referable> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    // For a T that is only known as an interface: `owner` is the thing that it is a part of.
    Ref(T* target, const Referable& owner) : pointer(target), handle(owner.GetHandle()) {}

    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!handle.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return pointer;
    }

    // True for a reference that was set and whose target has since been destroyed.
    bool IsStale() const { return pointer != nullptr && !handle.IsAlive(); }
    Handle GetHandle() const { return handle; }

private:
    T* pointer = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;
