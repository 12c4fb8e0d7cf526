#pragma once

#include <map>
#include <span>

#include "economy/currencies/currency.h"

namespace Corvane {

// The player's balances. Every change marks the save and raises the currency's OnCurrencyChanged. A balance stops at
// the limits of an int, but not at 0: whoever sells checks HasAmount first.
class CurrencyController {
public:
    // The database must last for the whole process. Only the first call counts.
    static void Init(CurrencyDatabase& database);
    static void UnloadStatic();

    // Empty before Init.
    static std::span<Currency> Currencies() { return currencies; }
    // Throws for a type that the database lacks.
    static Currency& GetCurrency(CurrencyType currencyType);

    static int Get(CurrencyType currencyType);
    static bool HasAmount(CurrencyType currencyType, int amount);

    static void Set(CurrencyType currencyType, int amount);
    static void Add(CurrencyType currencyType, int amount);
    static void Substract(CurrencyType currencyType, int amount);

    // For an amount that is won but reaches the balance only later, as a cloud of coins lands or as the page of a won
    // level is left. It is in the save at once, beside the balance, so that a kill before Settle loses none of it:
    // what is still owed then is paid at the next start.
    static void Owe(CurrencyType currencyType, int amount);
    // Takes `owed` off what Owe kept, and adds `paid` to the balance: the same amount, or more for a multiplier.
    static void Settle(CurrencyType currencyType, int owed, int paid);
    static int Owed(CurrencyType currencyType);

    // For changes of every currency.
    static void SubscribeGlobalCallback(const CurrencyCallback& callback);
    static void UnsubscribeGlobalCallback(const CurrencyCallback& callback);

private:
    static inline std::span<Currency> currencies;
    static inline std::map<CurrencyType, std::size_t> currenciesLink;
    static inline bool isInitialized = false;
};

}  // namespace Corvane
