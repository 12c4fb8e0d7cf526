/*
 * Runs the animation stage over two static lists, one of players and one of limbs, to which
 * components add themselves. The first Add hooks Step into the frame loop, and Step purges each
 * list just before walking it.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/scene/frame_loop.h"

namespace {

template <class T>
std::vector<Ref<T>>& Listed() {
    static std::vector<Ref<T>> listed;
    return listed;
}

template <class T>
void List(T& component) {
    if (std::ranges::find(Listed<T>(), &component, &Ref<T>::Get) == Listed<T>().end()) Listed<T>().push_back(component);
}

template <class T>
std::vector<Ref<T>>& WithoutIdle() {
    // Components leave the list only here, so one that is disabled and enabled again between two
    // steps is still listed, and List must check for it.
    std::erase_if(Listed<T>(), [](const Ref<T>& component) { return !component || !component->IsActiveAndEnabled(); });
    return Listed<T>();
}

}  // namespace

void AnimationSystem::Add(ClipPlayer& player) {
    HookIn();
    List(player);
}

void AnimationSystem::Add(TwoBoneIK& limb) {
    HookIn();
    List(limb);
}

void AnimationSystem::HookIn() {
    static bool isHookedIn = false;
    if (!std::exchange(isHookedIn, true)) FrameLoop::AddSystem(Stage::Animation, &AnimationSystem::Step);
}

void AnimationSystem::Step() {
    const auto& players = WithoutIdle<ClipPlayer>();
    for (const Ref<ClipPlayer>& player : players) player->Step();
    for (const Ref<TwoBoneIK>& limb : WithoutIdle<TwoBoneIK>()) limb->Solve();

    // Listeners may add players, which wait for the next frame.
    const std::size_t count = players.size();
    // Counting by index matters, as an added player may move the list's storage under a
    // range-based loop.
    for (std::size_t i = 0; i < count; ++i) {
        if (ClipPlayer* player = players[i]) player->RaiseEvents();
    }
}
