#pragma once

#include "tween/tween_handle.h"

namespace Corvane {

// Cases that are completed, killed and waited for together. Like a TweenHandle it starts empty, is always safe to use,
// and shares its content with the copies made since it got any.
class TweenCaseCollection {
public:
    static TweenCaseCollection Create();

    // An empty handle is passed over.
    void AddTween(const TweenHandle& tween);
    TweenCaseCollection& operator+=(const TweenHandle& tween);
    friend TweenCaseCollection operator+(TweenCaseCollection collection, const TweenHandle& tween) {
        return collection += tween;
    }

    std::span<const TweenHandle> TweenCases() const;
    bool IsComplete() const;  // also without any case
    void Complete() const;
    void Kill() const;

    // Calls back whenever a case ends while all count as completed: once when they end by time, but once for each
    // case after Complete.
    void OnComplete(SimpleCallback callback);

private:
    struct Members;

    Members& GetMembers();

    std::shared_ptr<Members> members;
};

// False when every case has completed.
bool KillActive(const TweenCaseCollection& collection);

}  // namespace Corvane
