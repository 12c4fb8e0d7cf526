/*
 * Each component acts in a lifecycle event to switch the log, an object or a button, and none
 * polls per frame.
 */
#include "core/components/build_switches.h"

#include "core/utilities/game_constants.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/log.h"

void DisableAllDebug::OnCreate() {
    Log::SetEnabled(Config::IsEditor ? enableOnEditor : enableOnAndroid);
}

void TestModeController::OnCreate() {
    if (testObject) testObject->SetActive(false);
}

bool AdsCondition::Holds() const {
    // The flags are independent: with both set this holds in every build, with neither in none.
    return Config::IsAdsEnable ? adsEnable : adsDisable;
}

void DisableWhen::OnEnable() {
    if (Holds()) SetActive(false);
}

void DisableButtonWhen::OnStart() {
    auto* button = GetComponent<Button>();
    if (button && Holds()) button->SetEnabled(false);
}
