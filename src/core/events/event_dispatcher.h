#pragma once

#include "core/events/event_key.h"
#include "core/events/event_observer.h"
#include "core/singletons/singleton.h"

namespace Halvek {

// The studio's event bus, for the main thread. An event is an integer key with an optional value, or a typed record;
// dispatching calls its listeners at once. A listener may take the value or leave it:
//
//     EventDispatcher::Instance().AddListener(EventKey::OnFuseGear, {this, &GearList::Refresh});
//     EventDispatcher::Instance().AddListener<EventKey::OnBuyShip>({this, &ShipList::OnBought});
//     EventDispatcher::Instance().Dispatch(EventKey::OnBuyShip{id});
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    void AddListener(int key, KeyListener listener) {
        intEventObserver.Add(key, std::make_shared<KeyListener>(std::move(listener)));
    }
    void RemoveListener(int key, const KeyListener& listener) { intEventObserver.Remove(key, listener); }
    void RemoveListener(int key) { intEventObserver.RemoveByKey(key); }
    void Dispatch(int key, const std::any& value = {}) { intEventObserver.Dispatch(key, value); }

    template <IEventParams T>
    void AddListener(EventListener<T> listener) {
        paramsEventObserver.Add(typeid(T), std::make_shared<EventListener<T>>(std::move(listener)));
    }

    template <IEventParams T>
    void RemoveListener(const EventListener<T>& listener) {
        paramsEventObserver.Remove(typeid(T), listener);
    }

    template <IEventParams T>
    void RemoveListener() {
        paramsEventObserver.RemoveByKey(typeid(T));
    }

    template <IEventParams T>
    void Dispatch(const T& record = {}) {
        paramsEventObserver.Dispatch(typeid(T), record);
    }

    // Of the typed events only: the listeners to integer keys stay.
    void RemoveAllListener() { paramsEventObserver.Clear(); }

protected:
    void OnDispose() override { RemoveAllListener(); }

private:
    IntEventObserver intEventObserver;
    ParamsEventObserver paramsEventObserver;
};

}  // namespace Halvek
