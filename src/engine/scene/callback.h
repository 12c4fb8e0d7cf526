#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

template <class Function>
struct UnownedFunction {
    Function function;
};

// Lets a capturing lambda be stored without an owner. Only for lambdas that capture values and Refs, or in tests.
template <class Function>
UnownedFunction<Function> Unowned(Function function) {
    return {std::move(function)};
}

// A stored function that does nothing when it is empty or its owner is gone. There are four ways to make one:
//
//     {this, &Chest::Open}              a method of its owner
//     {this, [this] { Open(); }}        a lambda, which may use its owner freely
//     &Overlay::Clear   or   [] {...}   a function that needs no owner
//     Unowned([amount] {...})           a lambda that captures nothing that can die
//
// A capturing lambda on its own does not compile, so no stored callback holds a bare `this`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> &&
        (std::is_pointer_v<Function> || std::is_empty_v<Function>)Callback(Function function)
        : target(std::make_shared<Bound<Function>>(std::move(function))) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(UnownedFunction<Function> unowned)
        : target(std::make_shared<Bound<Function>>(std::move(unowned.function))) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            target = std::make_shared<Bound<MethodCall<Owner, Function>>>(MethodCall<Owner, Function>{owner, function});
            target->Identify(function);
        } else {
            target = std::make_shared<Bound<Function>>(std::move(function));
        }
        target->owner = owner->GetHandle();
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may overwrite or destroy this callback.
        const std::shared_ptr<Target> held = target;
        held->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return target && (target->owner.slot == 0 || target->owner.IsAlive()); }

    // Equal when they are copies, or name the same function or method of the same owner.
    bool operator==(const Callback& other) const {
        if (target == other.target) return true;
        return target && other.target && target->isNamed && other.target->isNamed &&
               target->owner == other.target->owner && target->name == other.target->name;
    }

    bool IsOwnedBy(const Referable* owner) const { return target && owner && target->owner == owner->GetHandle(); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;

        template <class Pointer>
        void Identify(Pointer pointer) {
            static_assert(sizeof pointer <= sizeof name);
            std::memcpy(name.data(), &pointer, sizeof pointer);
            isNamed = true;
        }

        Handle owner;
        std::array<unsigned char, 16> name{};  // the bytes of the function or method pointer
        bool isNamed = false;
    };

    template <class Function>
    struct Bound final : Target {
        explicit Bound(Function bound) : function(std::move(bound)) {
            if constexpr (std::is_pointer_v<Function>) this->Identify(function);
        }
        void Call(Args... args) override { function(std::forward<Args>(args)...); }

        Function function;
    };

    template <class Owner, class Method>
    struct MethodCall {
        void operator()(Args... args) const { (owner->*method)(std::forward<Args>(args)...); }

        Owner* owner;
        Method method;
    };

    std::shared_ptr<Target> target;
};
