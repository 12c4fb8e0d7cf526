#pragma once

#include <any>
#include <concepts>

#include "engine/scene/callback.h"

namespace Halvek {

// A typed event record: any small structure that can be copied.
template <class T>
concept IEventParams = std::is_class_v<T> && std::copyable<T> && std::default_initializable<T>;

// A listener as the tables keep it, whatever it listens to.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    virtual void Notify(const std::any& value) const = 0;
    virtual bool IsAlive() const = 0;
    // The same function, or the same method of the same object.
    virtual bool IsSameAs(const IEventListener& other) const = 0;
};

// A callback that takes either a `const Value&` or nothing. It is written like any Callback: {this, &Shop::Refresh}.
template <class Value>
class EventListener final : public IEventListener {
public:
    template <class Owner, class Function>
    EventListener(const Owner& owner, Function function) {
        constexpr bool kIsMethod = std::is_member_function_pointer_v<Function>;
        if constexpr (kIsMethod ? std::is_invocable_v<Function, Owner> : std::is_invocable_v<Function>) {
            withoutValue = Callback<>(owner, std::move(function));
        } else {
            withValue = Callback<const Value&>(owner, std::move(function));
        }
    }

    EventListener(std::convertible_to<Callback<>> auto function) : withoutValue(std::move(function)) {}
    EventListener(std::convertible_to<Callback<const Value&>> auto function) : withValue(std::move(function)) {}

    void Notify(const std::any& value) const override {
        if (!withValue) return withoutValue();
        if constexpr (std::is_same_v<Value, std::any>) {
            withValue(value);
        } else {
            withValue(std::any_cast<const Value&>(value));
        }
    }

    bool IsAlive() const override { return withoutValue || withValue; }

    bool IsSameAs(const IEventListener& other) const override {
        const auto* same = dynamic_cast<const EventListener*>(&other);
        return same && same->withoutValue == withoutValue && same->withValue == withValue;
    }

private:
    Callback<> withoutValue;
    Callback<const Value&> withValue;
};

// A listener to an integer key, whose value is a `const std::any&`.
using KeyListener = EventListener<std::any>;

}  // namespace Halvek
