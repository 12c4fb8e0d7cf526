#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class LockbarNotify;
class Text;

// A chest or an energy pack that opens once, after a number of rewarded videos. The count is kept in the preferences;
// what it gives is up to the owner that initialises it.
class MultiAdUnlocker : public Component {
public:
    Ref<Button> watchAdButton;
    Ref<Text> progressText;
    Ref<LockbarNotify> lockbar;

    bool Ischest = false;  // else an energy pack
    Ref<Image> chestopenclose;
    Sprite CLoseChest;
    Sprite OpenChest;
    Ref<Transform> POs;  // where the owner shows what was inside

    void Initialize(std::string_view id, int totalAds, Callback<> completeCallback);
    bool IsComplete() const { return adsWatched >= adsToWatch; }

    void UpdateUI();
    void ShowRewardedAd();
    void ShowLockBarNotify(std::string_view message);

private:
    void OnVideoEnded(bool isRewardDue);

    std::string uniqueKey;
    int adsToWatch = 2;
    int adsWatched = 0;
    Callback<> onComplete;
};
