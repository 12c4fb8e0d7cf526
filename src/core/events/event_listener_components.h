#pragma once

#include "core/events/event_dispatcher.h"
#include "engine/scene/object.h"

namespace Halvek {

// Keeps one listener registered with the dispatcher over a stretch of its object's life. Setting another leaves the
// earlier one registered.
class EventListenerBase : public Component {
public:
    void SetListener(int key, KeyListener callback) {
        Hold(Unowned([key, callback = std::move(callback)](bool isListening) {
            EventDispatcher& dispatcher = EventDispatcher::Instance();
            isListening ? dispatcher.AddListener(key, callback) : dispatcher.RemoveListener(key, callback);
        }));
    }

    template <IEventParams T>
    void SetListener(EventListener<T> callback) {
        Hold(Unowned([callback = std::move(callback)](bool isListening) {
            EventDispatcher& dispatcher = EventDispatcher::Instance();
            isListening ? dispatcher.AddListener(callback) : dispatcher.RemoveListener(callback);
        }));
    }

protected:
    Callback<bool> listener;  // registers for true, and unregisters for false

private:
    void Hold(Callback<bool> newListener) {
        listener = std::move(newListener);
        listener(true);
    }
};

// Listens until it is destroyed.
class EventDestroyListener : public EventListenerBase {
public:
    void OnCreate() override { listener(true); }
    void OnDestroy() override { listener(false); }
};

// Listens while it is enabled.
class EvenDisableListener : public EventListenerBase {
public:
    void OnEnable() override { listener(true); }
    void OnDisable() override { listener(false); }
};

// The dispatcher as seen from a component.
namespace EventDispatcherExtension {

inline EventListenerBase& ListenerOn(const Component& component, bool untilDisable) {
    if (untilDisable) return component.GetObject().GetOrAddComponent<EvenDisableListener>();
    return component.GetObject().GetOrAddComponent<EventDestroyListener>();
}

inline void AddListener(const Component& component, int key, KeyListener callback, bool untilDisable = true) {
    ListenerOn(component, untilDisable).SetListener(key, std::move(callback));
}

template <IEventParams T>
void AddListener(const Component& component, EventListener<T> callback, bool untilDisable = true) {
    ListenerOn(component, untilDisable).SetListener(std::move(callback));
}

inline void Dispatch(const Component& /*component*/, int key, const std::any& value = {}) {
    EventDispatcher::Instance().Dispatch(key, value);
}

template <IEventParams T>
void Dispatch(const Component& /*component*/, const T& record = {}) {
    EventDispatcher::Instance().Dispatch(record);
}

}  // namespace EventDispatcherExtension

}  // namespace Halvek
