#pragma once

#include "core/startup/loading_task.h"
#include "platform/ads/monetization.h"

namespace Corvane {

// Gathers the player's consent to advertising behind the loading screen. It fails unless advertisements may be
// requested afterwards, and the game then goes on without them.
class UMPLoadingTask : public LoadingTask {
public:
    // They must hold advertisement settings, and outlive the task.
    explicit UMPLoadingTask(const MonetizationSettings& monetizationSettings) : settings(monetizationSettings) {}

private:
    void OnTaskActivated() override;
    ConsentRequest MakeRequest() const;
    void OnConsentUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    const MonetizationSettings& settings;
};

// The step that asks for leave to track. This platform has nothing to ask.
class IDFALoadingTask : public LoadingTask {
public:
    void CheckStatus() {}  // with no question there is no answer to wait for

private:
    void OnTaskActivated() override { CompleteTask(CompleteStatus::Skipped); }
};

}  // namespace Corvane
