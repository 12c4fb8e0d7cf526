/*
 * Keeps the registry of cloud kinds and the list of clouds in flight, both static. Init registers
 * the listed kinds and then those of the currencies, giving each a pool of icons; SpawnCurrency
 * looks a kind up by the hash of its name and starts an Animation that draws icons from that pool.
 * An Animation reports back through OnAnimationFinished to leave the list, while Unload and Clear
 * end the clouds early.
 */
#include "economy/cloud/floating_cloud.h"

#include "core/pools/pool.h"
#include "core/utilities/string_hash.h"
#include "economy/cloud/floating_cloud_animation.h"
#include "economy/currencies/currency_controller.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/log.h"

namespace Corvane {
namespace {

constexpr float kIconSize = 100.0f;  // canvas units

FloatingCloudSettings SettingsFor(const Currency& currency) {
    const Currency::FloatingCloudCase& cloud = currency.GetFloatingCloud();
    const std::string name = EnumName(currency.GetCurrencyType());
    FloatingCloudSettings settings = cloud.specialPrefab
                                         ? FloatingCloudSettings(name, cloud.specialPrefab)
                                         : FloatingCloudSettings(name, currency.Icon(), Vector2(kIconSize));
    return settings.SetAudio(cloud.appearAudioClip, cloud.collectAudioClip);
}

}  // namespace

FloatingCloud::Data::Data(const FloatingCloudSettings& settings)
    : name(settings.Name()),
      prefab(settings.Prefab()),
      appearAudioClip(settings.AppearAudioClip()),
      collectAudioClip(settings.CollectAudioClip()),
      cloudRadius(settings.CloudRadius()) {}

// CurrencyController must be initialised by now, as its currency list is empty before that. The
// listed cases go first, so one that shares a currency's name wins and the currency's own kind is
// refused.
void FloatingCloud::Init() const {
    for (const Data& data : floatingCloudCases) RegisterCase(data);
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.GetFloatingCloud().addToCloud) RegisterCase(SettingsFor(currency));
    }
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    RegisterCase(Data(settings));
}

// Kinds are told apart by hash alone. The check comes before the pool is made, so a refused kind
// creates none.
void FloatingCloud::RegisterCase(Data data) {
    const std::int32_t key = StringHash(data.name);
    if (floatingCloudLink.contains(key)) {
        Log::Error("Cloud {0} already registered!", data.name);
        return;
    }
    // The pool is shared: each Animation copies its Data, and the copies draw from this same pool.
    data.pool = std::make_shared<Pool>(data.prefab, "FloatingCloud_" + data.name);
    floatingCloudLink.emplace(key, std::move(data));
}

void FloatingCloud::SpawnCurrency(std::string_view key, RectTransform& rectTransform, RectTransform& targetTransform,
                                  int elementsAmount, std::string_view text, SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(StringHash(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(std::int32_t key, RectTransform& rectTransform, RectTransform& targetTransform,
                                  int elementsAmount, std::string_view /*text*/,
                                  SimpleCallback onCurrencyHittedTarget) {
    const auto kind = floatingCloudLink.find(key);
    if (kind == floatingCloudLink.end()) {
        Log::Error("Cloud with hash {0} isn't registered!", key);
        return;
    }
    if (elementsAmount <= 0) {
        onCurrencyHittedTarget();
        return;
    }

    const auto cloud =
        std::make_shared<Animation>(kind->second, targetTransform, elementsAmount, std::move(onCurrencyHittedTarget));
    // This list is what keeps the cloud alive once the call returns, since its tween callbacks
    // hold only a bare pointer to it.
    activeClouds.push_back(cloud);
    cloud->Play(rectTransform.Position());
}

void FloatingCloud::Unload() {
    for (const auto& cloud : activeClouds) cloud->ReturnIconsToPool();
    StopAll();
}

void FloatingCloud::Clear() {
    StopAll();  // the icons end with their pools, and their scene may be ending too
    for (const auto& [key, data] : floatingCloudLink) PoolManager::DestroyPool(data.GetPool());
    floatingCloudLink.clear();
}

// The list is emptied before the first Stop, so the loop runs over its own copy and not over the
// shared list.
void FloatingCloud::StopAll() {
    for (const auto& cloud : std::exchange(activeClouds, {})) cloud->Stop();
}

// May release the last share of the animation, so a caller that is a method of it must hold one of
// its own.
void FloatingCloud::OnAnimationFinished(const Animation& animation) {
    std::erase_if(activeClouds, [&](const auto& cloud) { return cloud.get() == &animation; });
}

}  // namespace Corvane
