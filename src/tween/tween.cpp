/*
 * Drives the started cases from the engine's three loops. Each UpdateMethod has its own
 * TweensHolder in a static array: AddTween files a case under its method, the matching loop
 * callback advances that holder, and MarkForKilling goes back to the same one. The holders exist
 * without the component, so cases can be added before Init, but it is the component's callbacks
 * that advance them.
 */
#include "tween/tween.h"

#include <array>
#include <optional>

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "tween/tweens_holder.h"

namespace Corvane {
namespace {

std::optional<TweenCaseCollection> activeTweenCaseCollection;

// Never destroyed, so that whatever dies at the end of the program can still kill its cases.
std::array<TweensHolder, 3>& Stores() {
    static auto* stores = new std::array<TweensHolder, 3>;
    return *stores;
}

TweensHolder& Store(UpdateMethod method) {
    // The enum's value is the index, so a further method needs a larger array; `at` throws for a
    // value past the end.
    return Stores().at(static_cast<std::size_t>(method));
}

void RunPass(UpdateMethod method) {
    // Both deltas are passed, as scaled and unscaled cases share a holder.
    Store(method).Update(Time::Delta(), Time::UnscaledDelta());
}

}  // namespace

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool /*systemLogs*/) {
    // A second engine would advance every case twice.
    if (instance && instance != this) instance->SetEnabled(false);
    instance = this;
    GetObject().KeepAcrossScenes();

    Store(UpdateMethod::Frame).SetSlotCount(tweensUpdateCount);
    Store(UpdateMethod::PhysicsStep).SetSlotCount(tweensFixedUpdateCount);
    Store(UpdateMethod::LateFrame).SetSlotCount(tweensLateUpdateCount);
}

void Tween::OnFrame() {
    RunPass(UpdateMethod::Frame);
}

void Tween::OnPhysicsStep() {
    RunPass(UpdateMethod::PhysicsStep);
}

void Tween::OnLateFrame() {
    RunPass(UpdateMethod::LateFrame);
}

TweenCaseCollection Tween::BeginTweenCaseCollection() {
    // One collection is open at a time: a second Begin replaces the first, which then takes in no
    // more cases, and a single End closes it.
    return activeTweenCaseCollection.emplace(TweenCaseCollection::Create());
}

void Tween::EndTweenCaseCollection() {
    activeTweenCaseCollection.reset();
}

RoutineHandle Tween::InvokeCoroutine(Routine routine) {
    return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void Tween::StopCustomCoroutine(RoutineHandle handle) {
    if (instance) handle.Stop();
}

void Tween::Pause(UpdateMethod method) {
    Store(method).Pause();
}

void Tween::Resume(UpdateMethod method) {
    Store(method).Resume();
}

void Tween::Remove(UpdateMethod method) {
    Store(method).Kill();
}

void Tween::PauseAll() {
    for (TweensHolder& store : Stores()) store.Pause();
}

void Tween::ResumeAll() {
    for (TweensHolder& store : Stores()) store.Resume();
}

void Tween::RemoveAll() {
    for (TweensHolder& store : Stores()) store.Kill();
}

void Tween::DestroyObject() {
    // `instance` stays set, so InvokeCoroutine still works afterwards; UnloadStatic clears it as
    // well.
    if (instance) instance->StopAllRoutines();
    for (TweensHolder& store : Stores()) store.Unload();
}

void Tween::UnloadStatic() {
    if (instance) instance->SetEnabled(false);
    instance = nullptr;
    for (TweensHolder& store : Stores()) store.Unload();
    EndTweenCaseCollection();
}

void Tween::AddTween(const TweenHandle& tween) {
    if (!tween) return;
    // The method is read here, when the case starts, and SetUpdateMethod leaves it alone from then
    // on, so a later kill finds the same holder.
    Store(tween.Get()->GetUpdateMethod()).AddTween(tween);
    if (activeTweenCaseCollection) activeTweenCaseCollection->AddTween(tween);
}

void Tween::MarkForKilling(TweenCase& tween) {
    Store(tween.GetUpdateMethod()).MarkForKilling(tween);
}

const TweensHolder& Tween::Tweens(UpdateMethod method) {
    return Store(method);
}

}  // namespace Corvane
