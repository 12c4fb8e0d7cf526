#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/events/event_listener.h"

namespace Halvek {

// A table of listeners by key. A dispatch calls the listeners present when it began, in the order in which they were
// added, less those removed or destroyed since.
template <class Key>
class EventObserver {
public:
    // A listener that is already there stays where it is, and stays one.
    void Add(const Key& key, std::shared_ptr<const IEventListener> listener);
    void Remove(const Key& key, const IEventListener& listener);
    void RemoveByKey(const Key& key);
    void Clear() { observerDictionary.clear(); }

    // What a listener throws is not caught, and the listeners after it are not called.
    void Dispatch(const Key& key, const std::any& value);

private:
    std::map<Key, std::vector<std::shared_ptr<const IEventListener>>> observerDictionary;
};

using IntEventObserver = EventObserver<int>;
using ParamsEventObserver = EventObserver<std::type_index>;
using StringEventObserver = EventObserver<std::string>;

}  // namespace Halvek
