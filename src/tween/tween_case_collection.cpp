/*
 * Keeps handles and one completion event in a shared block that copies of the collection point to.
 * Each added case gets a callback that, when it ends, asks whether the whole group is complete and
 * only then raises the event.
 */
#include "tween/tween_case_collection.h"

#include <algorithm>

namespace Corvane {

struct TweenCaseCollection::Members {
    std::vector<TweenHandle> tweenCases;
    Event<> tweensCompleted;
};

TweenCaseCollection TweenCaseCollection::Create() {
    TweenCaseCollection collection;
    // Making the block now lets copies share from the start; copies taken of a collection without
    // one go separate ways.
    collection.GetMembers();
    return collection;
}

void TweenCaseCollection::AddTween(const TweenHandle& tween) {
    if (!tween) return;
    GetMembers().tweenCases.push_back(tween);
    if (tween.Get()->IsKilling()) return;

    // The case keeps the collection alive until it ends, so the callbacks come even if the caller lets go.
    tween.OnComplete(Unowned([collection = *this] {
        // The block is there without a check, because AddTween made it before this copy was
        // captured.
        if (collection.IsComplete()) collection.members->tweensCompleted();
    }));
}

TweenCaseCollection& TweenCaseCollection::operator+=(const TweenHandle& tween) {
    AddTween(tween);
    return *this;
}

std::span<const TweenHandle> TweenCaseCollection::TweenCases() const {
    if (!members) return {};
    return members->tweenCases;
}

bool TweenCaseCollection::IsComplete() const {
    // Gives true for an empty list, so KillActive below returns false for an empty collection.
    return std::ranges::all_of(TweenCases(), &TweenHandle::IsCompleted);
}

void TweenCaseCollection::Complete() const {
    for (const TweenHandle& tween : TweenCases()) tween.Complete();
}

void TweenCaseCollection::Kill() const {
    KillActive(TweenCases());
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) {
    GetMembers().tweensCompleted.Add(std::move(callback));
}

TweenCaseCollection::Members& TweenCaseCollection::GetMembers() {
    if (!members) members = std::make_shared<Members>();
    return *members;
}

bool KillActive(const TweenCaseCollection& collection) {
    if (collection.IsComplete()) return false;
    collection.Kill();
    return true;
}

}  // namespace Corvane
