#pragma once

#include <string>
#include <vector>

#include "core/save/save_object.h"
#include "economy/currencies/currency_price.h"
#include "engine/scene/ref.h"

class BuildingBehaviour;

// How far one building has come.
struct BuildingSave : Corvane::ISaveObject {
    std::vector<Corvane::CurrencyPrice> CurrencyPrices;
    bool isUnlocked = false;        // it is finished
    float currentFillTimer = 0.0f;  // seconds

    FIELDS(CurrencyPrices, isUnlocked, currentFillTimer)
};

// One building of a city: what it costs, and how long the build button must be held for it.
class Building {
public:
    std::string _name;  // unique among all cities, as it names the save
    Ref<BuildingBehaviour> behaviour;
    std::vector<Corvane::CurrencyPrice> CurrencyPrices;
    float fillTime = 2.0f;  // seconds
    BuildingSave* save = nullptr;

    const std::string& Name() const { return _name; }
    float FillTime() const { return fillTime; }

    // Takes the save. The prices that it was first saved with hold from then on.
    void Initialise();
    // Whether the player holds any of a currency that it costs.
    bool IsPlayerHasRecurce() const;

    // From 0 to 1, by the time held.
    float Progress() const;
    // Adds to the time held and pays what is due by then. A player who cannot pay that pays one unit. False when
    // nothing was paid.
    bool Fill(float deltaTime);
    bool IsFilled() const;
};
