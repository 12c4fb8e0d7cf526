#include "economy/energy/energy_manager.h"

#include <algorithm>

#include "core/timing/steady_calendar.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ads_manager.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;

namespace {

constexpr std::string_view kEnergyKey = "CurrentEnergy";
constexpr std::string_view kRefillTimeKey = "NextRefillTime";
constexpr int kGift = 50;

}  // namespace

void EnergyManager::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    Load();
}

void EnergyManager::OnStart() {
    StartRoutine(CheckEverySecond());
}

bool EnergyManager::UseEnergy(int amount) {
    if (currentEnergy < amount) return false;
    currentEnergy -= amount;
    if (currentEnergy < config.maxEnergy && nextRefillTime <= SteadyCalendar::UtcNow()) StartInterval();
    Save();
    return true;
}

void EnergyManager::EnergyConsume() {
    UseEnergy(EnergyAdDelay);
}

void EnergyManager::AddEnergy(int amount) {
    currentEnergy = SaturatingAdd(currentEnergy, amount);
    Save();
}

void EnergyManager::ResetEnergy() {
    currentEnergy = config.maxEnergy;
    Save();
}

void EnergyManager::OnEnergyAdded() {
    AddEnergy(kGift);
}

void EnergyManager::OnRewardAd() {
    const auto reward = [this](bool isRewardDue) {
        if (!isRewardDue) return;
        AddEnergy(EnergyAdDelay);
        RewardPanalClose();
    };
    AdsManager::ShowRewardBasedVideo({this, reward}, true);
}

void EnergyManager::RewardPanalClose() {
    if (RewardPanal) RewardPanal->SetActive(false);
}

Routine EnergyManager::CheckEverySecond() {
    while (true) {
        co_await Seconds(1.0f);
        CheckTimer();
    }
}

// However long the player was away, that counts as one step. At the calendar's end no interval fits, and a step each
// second would be one whenever it was asked.
void EnergyManager::CheckTimer() {
    BoundRefillTime();
    const DateTime now = SteadyCalendar::UtcNow();
    if (currentEnergy >= config.maxEnergy || now < nextRefillTime || !IntervalFitsAfter(now)) return;
    currentEnergy = std::min(SaturatingAdd(currentEnergy, config.refillAmount), config.maxEnergy);
    StartInterval();
    Save();
    Log::Info("Energy refilled: {0}", currentEnergy);
    AudioController::PlaySound(AudioController::GetAudioClips().AcquireEnergy);
}

bool EnergyManager::IntervalFitsAfter(DateTime time) const {
    return time.AddSeconds(config.refillTimeMinutes * 60.0).SecondsSince(time) >= config.refillTimeMinutes * 60.0;
}

void EnergyManager::StartInterval() {
    nextRefillTime = SteadyCalendar::UtcNow().AddSeconds(config.refillTimeMinutes * 60.0);
}

// A refill is due one interval from now at the latest. One stored further ahead, or left there by a clock that was
// put back, would hold the energy back for years.
void EnergyManager::BoundRefillTime() {
    nextRefillTime = std::min(nextRefillTime, SteadyCalendar::UtcNow().AddSeconds(config.refillTimeMinutes * 60.0));
}

// Spending never goes below 0, so a stored amount below it is not one that the game wrote.
void EnergyManager::Load() {
    currentEnergy = std::max(Preferences::GetInt(kEnergyKey, config.maxEnergy), 0);
    nextRefillTime = DateTime::ParseIso(Preferences::GetString(kRefillTimeKey)).value_or(SteadyCalendar::UtcNow());
    BoundRefillTime();
}

void EnergyManager::Save() const {
    Preferences::SetInt(kEnergyKey, currentEnergy);
    Preferences::SetString(kRefillTimeKey, nextRefillTime.ToIso());
}
