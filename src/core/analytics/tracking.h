#pragma once

// The places where an analytics service would be plugged in. None is, so nothing is recorded or sent.

#include "core/analytics/parameter_builder.h"
#include "core/singletons/singleton.h"
#include "engine/scene/component.h"

namespace Halvek {

class Tracking : public Singleton<Tracking> {
public:
    using ParameterBuilder = Api::Analytics::ParameterBuilder;

    void SetGAUserId(std::string_view /*id*/) {}
    void SetUserProperty(std::string_view /*name*/, std::string_view /*properties*/) {}
    void LogEvent(std::string_view /*eventName*/, const ParameterBuilder& /*builder*/) {}

    // Shows how an event's parameters are put together.
    void ExampleLogAds(std::string position) {
        ParameterBuilder::Create("position", std::move(position)).Add("type", "interstitial");
    }
};

// The same for a scene's buttons.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> instance;  // the last one created

    void EventTrackText(std::string_view /*event*/) {}

    void OnCreate() override { instance = this; }
};

}  // namespace Halvek
