/*
 * Counts rewarded videos towards a goal under a stored key and calls the owner once when the goal
 * is met. Initialize restores the count and has to come before any tap, as it also connects the
 * button. A count that is already complete only updates the display, without calling the owner
 * again.
 */
#include "economy/unlockers/multi_ad_unlocker.h"

#include <fmt/format.h>

#include "engine/canvas/controls/button.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ads_manager.h"
#include "ui/notices/lockbar_notify.h"

void MultiAdUnlocker::Initialize(std::string_view id, int totalAds, Callback<> completeCallback) {
    uniqueKey = fmt::format("AdUnlock_{}", id);
    adsToWatch = totalAds;
    onComplete = std::move(completeCallback);
    adsWatched = Preferences::GetInt(uniqueKey);
    UpdateUI();

    // Cleared first, so that initialising again does not make one tap ask for two videos.
    watchAdButton->onClick.Clear();
    watchAdButton->onClick.Add(this, &MultiAdUnlocker::ShowRewardedAd);
}

void MultiAdUnlocker::UpdateUI() {
    progressText->SetText(fmt::format("{0}/{1}", adsWatched, adsToWatch));
    watchAdButton->SetInteractable(!IsComplete());
    if (Ischest) chestopenclose->SetSprite(IsComplete() ? OpenChest : CLoseChest);
}

void MultiAdUnlocker::ShowRewardedAd() {
    Corvane::AdsManager::ShowRewardBasedVideo({this, &MultiAdUnlocker::OnVideoEnded});
}

void MultiAdUnlocker::OnVideoEnded(bool isRewardDue) {
    // Past the goal, a further video neither raises the count nor repeats the reward.
    if (!isRewardDue || IsComplete()) return;
    Preferences::SetInt(uniqueKey, ++adsWatched);
    if (IsComplete()) {
        onComplete();
        if (!Ischest) ShowLockBarNotify("Energy Added");
    }
    Preferences::Save();  // the last video and its reward, in the one write at the end of this frame
    UpdateUI();
}

void MultiAdUnlocker::ShowLockBarNotify(std::string_view message) {
    lockbar->SetContent(message).ShowStatic();
}
