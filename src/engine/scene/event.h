#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/callback.h"

// How many listeners all events hold, counting those whose owner is gone but that have not been dropped yet. For tests
// that look for leaks.
class EventListeners {
public:
    static std::size_t Count() { return stored.load(std::memory_order_relaxed); }

private:
    template <class... Args>
    friend class Event;

    static inline std::atomic<std::size_t> stored = 0;
};

// A list of listeners, called in the order in which they were added. A listener is dropped when its owner is gone.
//
// Raising it calls the listeners present when it began, less those removed since. A listener may change the list,
// raise the event again, or destroy whatever holds it. Adding the same method twice makes two listeners.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    // Listeners belong to one event: a copy starts without any.
    Event(const Event& /*other*/) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event& /*other*/) { return *this; }
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    void Add(Listener listener) {
        if (!listener) return;
        if (!list) list = std::make_shared<List>();
        list->Compact();
        list->listeners.push_back(std::move(listener));
        EventListeners::stored.fetch_add(1, std::memory_order_relaxed);
    }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    // Removes the latest listener that equals this one.
    void Remove(const Listener& listener) {
        if (!list) return;
        const auto found = std::find(list->listeners.rbegin(), list->listeners.rend(), listener);
        if (found != list->listeners.rend()) *found = {};
    }

    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Listener(owner, method));
    }

    void RemoveAll(const Referable* owner) {
        if (!list) return;
        for (Listener& listener : list->listeners) {
            if (listener.IsOwnedBy(owner)) listener = {};
        }
    }

    void Clear() {
        if (!list) return;
        for (Listener& listener : list->listeners) listener = {};
    }

    bool Contains(const Listener& listener) const {
        return list && std::find(list->listeners.begin(), list->listeners.end(), listener) != list->listeners.end();
    }

    std::size_t Count() const {
        if (!list) return 0;
        std::size_t count = 0;
        for (const Listener& listener : list->listeners) count += listener ? 1 : 0;
        return count;
    }

    void operator()(Args... args) const {
        if (!list) return;
        const Dispatch dispatch(list);
        const std::size_t count = dispatch.list->listeners.size();
        for (std::size_t i = 0; i < count; ++i) dispatch.list->listeners[i](args...);
    }

private:
    struct List {
        List() = default;
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        ~List() { EventListeners::stored.fetch_sub(listeners.size(), std::memory_order_relaxed); }

        void Compact() {
            if (dispatches != 0) return;
            const std::size_t dropped = std::erase_if(listeners, [](const Listener& listener) { return !listener; });
            EventListeners::stored.fetch_sub(dropped, std::memory_order_relaxed);
        }

        std::vector<Listener> listeners;
        int dispatches = 0;
    };

    // Keeps the list alive and its indices still while listeners run.
    struct Dispatch {
        explicit Dispatch(std::shared_ptr<List> held) : list(std::move(held)) { ++list->dispatches; }
        ~Dispatch() { --list->dispatches; }

        std::shared_ptr<List> list;
    };

    std::shared_ptr<List> list;
};
