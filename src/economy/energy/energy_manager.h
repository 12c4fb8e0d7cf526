#pragma once

#include "engine/scene/calendar.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"

// How energy comes back.
struct EnergyConfig {
    int maxEnergy = 20;    // where refills stop, and what a new player has
    int refillAmount = 5;  // for each step
    int refillTimeMinutes = 5;
    FIELDS(maxEnergy, refillAmount, refillTimeMinutes)
};

// The energy that starting a level costs. It refills in steps of calendar time up to a cap, which videos and rewards
// may exceed. The start-up scene makes the one instance, which lasts for the whole process.
class EnergyManager : public Component {
public:
    EnergyConfig config;
    int EnergyAdDelay = 5;  // what one play costs, and what one video gives
    // The panel that offers the video. The scene that has one links it here whenever it is built.
    Ref<Object> RewardPanal;

    // Null before the start-up scene has been built.
    static EnergyManager* Instance() { return instance; }

    int CurrentEnergy() const { return currentEnergy; }
    DateTime NextRefillTime() const { return nextRefillTime; }  // UTC

    // False, and nothing changes, when there is not enough.
    bool UseEnergy(int amount);
    // Pays for one play, if there is enough.
    void EnergyConsume();

    void AddEnergy(int amount);
    void ResetEnergy();
    // A gift of 50.
    void OnEnergyAdded();

    // Shows a rewarded video, and on success gives one play's energy and closes the panel.
    void OnRewardAd();
    void RewardPanalClose();

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<EnergyManager> instance;

    Routine CheckEverySecond();
    void CheckTimer();
    void StartInterval();
    bool IntervalFitsAfter(DateTime time) const;
    void BoundRefillTime();
    void Load();
    void Save() const;

    int currentEnergy = 0;
    DateTime nextRefillTime;
};
