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

    // For changes of every currency.
    static void SubscribeGlobalCallback(const CurrencyCallback& callback);
    static void UnsubscribeGlobalCallback(const CurrencyCallback& callback);

private:
    static inline std::span<Currency> currencies;
    static inline std::map<CurrencyType, std::size_t> currenciesLink;
    static inline bool isInitialized = false;
};

}  // namespace Corvane
