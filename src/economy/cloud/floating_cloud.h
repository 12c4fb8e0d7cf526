#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/values/simple_callbacks.h"
#include "economy/cloud/floating_cloud_settings.h"

class RectTransform;

namespace Corvane {

class Pool;

// Clouds of icons that burst out of a button and fly into a counter, in real time. Kinds of cloud are registered by
// name for as long as a scene's page controller lives; each currency's kind is named after its type.
//
//     FloatingCloud::SpawnCurrency(EnumName(CurrencyType::Coins), RectOf(*button), RectOf(*counterIcon), 10, "");
class FloatingCloud {
public:
    class Animation;

    // One kind of cloud.
    class Data {
    public:
        explicit Data(const FloatingCloudSettings& settings);

        const std::string& Name() const { return name; }
        const ObjectTemplate& Prefab() const { return prefab; }
        AudioClip AppearAudioClip() const { return appearAudioClip; }
        AudioClip CollectAudioClip() const { return collectAudioClip; }
        float CloudRadius() const { return cloudRadius; }
        Pool* GetPool() const { return pool.get(); }  // null until the kind is registered

    private:
        friend class FloatingCloud;

        std::string name;
        ObjectTemplate prefab;
        AudioClip appearAudioClip;
        AudioClip collectAudioClip;
        float cloudRadius;
        std::shared_ptr<Pool> pool;
    };

    // Kinds besides those of the currencies.
    std::vector<Data> floatingCloudCases;

    void Init() const;

    static void RegisterCase(const FloatingCloudSettings& settings);
    static void RegisterCase(Data data);

    // Calls back once, when the first icon lands; at once for a cloud without icons. `text` is not shown.
    static void SpawnCurrency(std::string_view key, RectTransform& rectTransform, RectTransform& targetTransform,
                              int elementsAmount, std::string_view text = "",
                              SimpleCallback onCurrencyHittedTarget = {});
    // The same by the name's StringHash.
    static void SpawnCurrency(std::int32_t key, RectTransform& rectTransform, RectTransform& targetTransform,
                              int elementsAmount, std::string_view text = "",
                              SimpleCallback onCurrencyHittedTarget = {});

    // Stops every cloud, without calling back.
    static void Unload();
    // Also forgets every kind.
    static void Clear();

    static void OnAnimationFinished(const Animation& animation);

private:
    static void StopAll();

    static inline std::map<std::int32_t, Data> floatingCloudLink;
    static inline std::vector<std::shared_ptr<Animation>> activeClouds;
};

}  // namespace Corvane
