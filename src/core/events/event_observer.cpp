/*
 * Keeps listeners in a map from key to list, and calls those under a key when it is dispatched.
 * Add and Remove recognise a listener by IsSameAs, so one can be removed with an equal listener
 * built anew. Dispatch works from a snapshot, which lets a listener add or remove others while it
 * runs.
 */
#include "core/events/event_observer.h"

#include <algorithm>

#include "core/logging/logs.h"
#include "core/utilities/type_name.h"

namespace Halvek {

namespace {

std::string Describe(int key) {
    return std::to_string(key);
}

std::string Describe(const std::string& key) {
    return key;
}

std::string Describe(std::type_index key) {
    return FullTypeName(key);
}

std::string DescribeValue(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the types
    // can be tried in turn.
    if (const auto* number = std::any_cast<int>(&value)) return Describe(*number);
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    return value.has_value() ? FullTypeName(value.type()) : "";
}

// In `format`, {0} is the key, {1} the value and {2} the number of listeners.
template <class Key>
void LogDebug(std::string_view format, const Key& key, const std::any& value = {}, std::size_t listeners = 0) {
    // Tested first, so that no text is built while the switch is off.
    if (!Logs::Settings::ObserverLogEnable) return;
    const std::string message = fmt::format(fmt::runtime(format), Describe(key), DescribeValue(value), listeners);
    // The true forces the line out even when Logs::Settings::LogEnable is off.
    Logs::Log(fmt::format("[EventDispatcher][{}] {}", Describe(key), message), true, Logs::Color::Magenta);
}

}  // namespace

template <class Key>
void EventObserver<Key>::Add(const Key& key, std::shared_ptr<const IEventListener> listener) {
    LogDebug("Register Key: {0}", key);
    auto& listeners = observerDictionary[key];
    // Listeners that are no longer alive are dropped when their key next gets an Add.
    std::erase_if(listeners, [](const auto& held) { return !held->IsAlive(); });
    const auto isSame = [&listener](const auto& held) { return held->IsSameAs(*listener); };
    if (std::ranges::none_of(listeners, isSame)) listeners.push_back(std::move(listener));
}

template <class Key>
void EventObserver<Key>::Remove(const Key& key, const IEventListener& listener) {
    LogDebug("UnRegister Key: {0}", key);
    const auto entry = observerDictionary.find(key);
    if (entry == observerDictionary.end()) return;
    // The key stays, perhaps with an empty list, and a later dispatch then logs 0 listeners rather
    // than "No dispatch to send".
    std::erase_if(entry->second, [&listener](const auto& held) { return held->IsSameAs(listener); });
}

template <class Key>
void EventObserver<Key>::RemoveByKey(const Key& key) {
    if (observerDictionary.erase(key) > 0) LogDebug("UnRegister All of Key: {0}", key);
}

template <class Key>
void EventObserver<Key>::Dispatch(const Key& key, const std::any& value) {
    const auto entry = observerDictionary.find(key);
    if (entry == observerDictionary.end()) return LogDebug("No dispatch to send: (key:{0}, action:{1})", key, value);

    // The table is the only owner, so a listener that is removed meanwhile expires.
    const std::vector<std::weak_ptr<const IEventListener>> present(entry->second.begin(), entry->second.end());
    LogDebug("Dispatch total_events={2}, key={0}, action=[{1}])", key, value, present.size());
    for (const auto& weak : present) {
        // The lock keeps the listener in existence until Notify returns, even if it removes
        // itself.
        if (const auto listener = weak.lock()) listener->Notify(value);
    }
}

// The template bodies are in a source file, so a new key type needs a line here and a Describe
// overload.
template class EventObserver<int>;
template class EventObserver<std::type_index>;
template class EventObserver<std::string>;

}  // namespace Halvek
