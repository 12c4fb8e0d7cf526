#pragma once

#include <string>

#include "core/save/save_object.h"
#include "economy/currencies/currency_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/object_template.h"

namespace Corvane {

class Currency;

// Gets the currency and the signed change of its balance, which is 0 when the balance was set outright.
using CurrencyCallback = Callback<Currency&, int>;

// How a currency appears in a room and in a strip of balance panels.
class CurrencyData {
public:
    // Called once at start-up. There is nothing to prepare so far.
    void Init(Currency& /*currency*/) {}

    const ObjectTemplate& DropModel() const { return dropModel; }
    AudioClip DropPickupSound() const { return dropPickupSound; }
    bool DisplayAlways() const { return displayAlways; }

    FIELDS(dropModel, dropPickupSound, displayAlways)

private:
    ObjectTemplate dropModel;  // the pickup
    AudioClip dropPickupSound;
    bool displayAlways = false;  // its panel stays at a balance of 0
};

// One kind of money: its looks, its sounds and the player's balance. Change the balance through CurrencyController,
// which marks the save and tells the listeners.
class Currency {
public:
    struct Save : ISaveObject {
        static constexpr int kNeverSaved = -1;

        int amount = kNeverSaved;
        int owed = 0;  // won and not yet in the balance; see CurrencyController::Owe
        FIELDS(amount, owed)
    };

    // Whether and how the currency flies across the interface; see FloatingCloud.
    struct FloatingCloudCase {
        bool addToCloud = false;
        float radius = 200.0f;
        ObjectTemplate specialPrefab;  // without one, the cloud is made of the currency's icon
        AudioClip appearAudioClip;
        AudioClip collectAudioClip;
        FIELDS(addToCloud, radius, specialPrefab, appearAudioClip, collectAudioClip)
    };

    Event<Currency&, int> OnCurrencyChanged;

    CurrencyType GetCurrencyType() const { return currencyType; }
    int DefaultAmount() const { return defaultAmount; }
    Sprite Icon() const { return icon; }
    const CurrencyData& Data() const { return data; }
    const FloatingCloudCase& GetFloatingCloud() const { return floatingCloud; }

    int Amount() const { return save->amount; }
    void SetAmount(int amount) { save->amount = amount; }
    int Owed() const { return save->owed; }
    void SetOwed(int owed) { save->owed = owed; }
    std::string AmountFormatted() const;

    void Init() { data.Init(*this); }
    void SetSave(Save* record) { save = record; }
    void InvokeChangeEvent(int difference) { OnCurrencyChanged(*this, difference); }

    FIELDS(currencyType, defaultAmount, icon, data, floatingCloud)

private:
    CurrencyType currencyType = CurrencyType::Coins;
    int defaultAmount = 0;
    Sprite icon;
    CurrencyData data;
    FloatingCloudCase floatingCloud;
    Save* save = nullptr;
};

// Every currency of the game: assets/data/currencies.json.
class CurrencyDatabase {
public:
    std::vector<Currency>& Currencies() { return currencies; }

    FIELDS(currencies)

private:
    std::vector<Currency> currencies;
};

}  // namespace Corvane
