/*
 * Gives the economy tests a common start and a way to play scripts against it. Begin registers the
 * advertising screens before Start, then brings up audio, the currencies and the canvas on which
 * the tests build their widgets.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ads/test_ad_screens.h"
#include "content/economy/economy_widgets.h"
#include "content/widgets/widgets.h"
#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "engine/storage/assets.h"
#include "platform/audio/audio_controller.h"
#include "support/advertising.h"

// Two currencies, sound, the test provider's videos and an empty screen. A test calls Begin once it has its settings.
class EconomyFixture : public testing::Test, public TestAdvertising {
protected:
    // Set here and not in Begin, so that a test can still choose another provider before it calls
    // Begin.
    EconomyFixture() { ads.rewardedVideoType = Corvane::AdProvider::Dummy; }

    void Begin() {
        RegisterTestAdScreens();
        Start();
        Corvane::AudioController::Init(&Assets::Load<Corvane::AudioClips>("data/audio_clips"), 4);
        Corvane::CurrencyController::Init(database);
        screen = kit::ScreenCanvas(nullptr, "Screen");
    }

    static void Play(std::string_view script) { Drive::Driver().Run(script); }

    // Tests rely on the contrast: Coins is always displayed and flies in clouds, BuildingResources
    // does neither.
    Corvane::CurrencyDatabase database = FromJson<Corvane::CurrencyDatabase>(R"({"currencies": [
        {"currencyType": "Coins", "icon": "icons/coin", "data": {"displayAlways": true},
         "floatingCloud": {"addToCloud": true, "collectAudioClip": "currency_collect"}},
        {"currencyType": "BuildingResources", "icon": "icons/resources"}]})");
    Ref<Canvas> screen;
};
