#pragma once

#include <type_traits>

#include "platform/ads/ads_manager.h"

namespace Corvane {

// Wraps a method or a lambda for a service that calls back on its own thread. Calling the result only queues the call,
// with copies of its arguments; it runs on the main thread if its owner is still there.
template <class Owner, class Function>
auto OnMainThread(Owner* owner, Function function) {
    return [owner = Ref<Owner>(owner), function](auto... args) {
        AdsManager::CallEventInMainThread([owner, function, args...] {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Function>) {
                (owner.Get()->*function)(args...);
            } else {
                function(args...);
            }
        });
    };
}

}  // namespace Corvane
