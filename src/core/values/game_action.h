#pragma once

#include <any>

#include "engine/scene/callback.h"

namespace Corvane {

// An action kept as data, which is run on a target and can be taken back.
template <class T = void>
class GameAction {
public:
    virtual ~GameAction() = default;

    virtual void Execute(T target, const std::any& user, Callback<> onCompleted) = 0;
    virtual void RemoveExecute(T target, const std::any& user, Callback<> onCompleted) = 0;
    virtual void Execute(T target, Callback<> onCompleted) { Execute(target, {}, std::move(onCompleted)); }

    void Execute(T target) { Execute(target, {}, {}); }
    void RemoveExecute(T target) { RemoveExecute(target, {}, {}); }
};

// GameAction<> has no target.
template <>
class GameAction<void> {
public:
    virtual ~GameAction() = default;

    virtual void Execute(const std::any& user, Callback<> onCompleted) = 0;

    void Execute(const std::any& user = {}) { Execute(user, {}); }
};

}  // namespace Corvane
