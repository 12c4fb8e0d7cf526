/*
 * Holds the view of the currencies and an index from type to position, and routes balance changes
 * through Store. Init links each currency to its save record and pays what was still owed; until
 * then lookups throw. Won amounts can wait beside the balance: Owe records them and Settle moves
 * them over, both within the same save record.
 */
#include "economy/currencies/currency_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/save_controller.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace Corvane {
namespace {

// The amount is written before the event is raised, so listeners that read the balance see the new
// one.
void Store(Currency& currency, int amount, int difference) {
    currency.SetAmount(amount);
    SaveController::MarkAsSaveIsRequired();
    currency.InvokeChangeEvent(difference);
}

void AttachSave(Currency& currency) {
    // The key uses the enum's number, so renumbering CurrencyType would hand saved balances to
    // other currencies.
    const std::string key = fmt::format("currency:{}", static_cast<int>(currency.GetCurrencyType()));
    auto* save = SaveController::GetSaveObject<Currency::Save>(key);
    if (!save) throw FatalError("The \"Currencies\" module must come after \"Save Controller\".");
    // Has to come before the clamp below, which would turn the -1 of a new record into 0 and lose
    // the default amount.
    if (save->amount == Currency::Save::kNeverSaved) save->amount = currency.DefaultAmount();
    // Every seller checks the balance first, so one below 0 is not one that the game wrote.
    save->amount = std::max(save->amount, 0);
    // What was still on its way when the game ended is paid now.
    if (save->owed > 0) {
        Log::Info("[Currency Syste]: {0} {1} that were won before the game ended are paid.", save->owed,
                  EnumName(currency.GetCurrencyType()));
        // A saved balance of 100 with 50 owed starts at 150. No change event is raised here.
        save->amount = SaturatingAdd(save->amount, save->owed);
        SaveController::MarkAsSaveIsRequired();
    }
    // Cleared once paid, or the next start would pay it again.
    save->owed = 0;
    currency.SetSave(save);
}

}  // namespace

void CurrencyController::Init(CurrencyDatabase& database) {
    if (isInitialized) return;

    // A view, not a copy: balances and listeners live in the database's own Currency objects.
    currencies = database.Currencies();
    for (Currency& currency : currencies) currency.Init();
    for (std::size_t index = 0; index < currencies.size(); ++index) {
        const CurrencyType type = currencies[index].GetCurrencyType();
        // On a duplicate type the link keeps the first entry. The second still gets a save record
        // below, so its balance can be read.
        if (currenciesLink.try_emplace(type, index).second) {
            // Registered under the name that CurrencyAmount::GetTextWithIcon puts in its sprite
            // tag.
            Text::RegisterSprite(EnumName(type), currencies[index].Icon());
        } else {
            Log::Error("[Currency Syste]: Currency with type {0} added to database twice!", EnumName(type));
        }
        AttachSave(currencies[index]);
    }
    isInitialized = true;
}

void CurrencyController::UnloadStatic() {
    currencies = {};
    currenciesLink.clear();
    isInitialized = false;
}

Currency& CurrencyController::GetCurrency(CurrencyType currencyType) {
    const auto found = currenciesLink.find(currencyType);
    if (found == currenciesLink.end()) {
        throw std::out_of_range("The currency database has no " + EnumName(currencyType) + ".");
    }
    return currencies[found->second];
}

int CurrencyController::Get(CurrencyType currencyType) {
    return GetCurrency(currencyType).Amount();
}

bool CurrencyController::HasAmount(CurrencyType currencyType, int amount) {
    return Get(currencyType) >= amount;
}

void CurrencyController::Set(CurrencyType currencyType, int amount) {
    Store(GetCurrency(currencyType), amount, 0);
}

// Listeners get the requested amount as the difference, even if the balance stopped at the int
// limit.
void CurrencyController::Add(CurrencyType currencyType, int amount) {
    Store(GetCurrency(currencyType), SaturatingAdd(Get(currencyType), amount), amount);
}

// Subtracting from 0 with saturation negates the amount without overflowing, even for the lowest
// int.
void CurrencyController::Substract(CurrencyType currencyType, int amount) {
    Store(GetCurrency(currencyType), SaturatingSubtract(Get(currencyType), amount), SaturatingSubtract(0, amount));
}

// A negative amount counts as 0, so it cannot reduce what is owed. Listeners are not told, as the
// balance has not changed.
void CurrencyController::Owe(CurrencyType currencyType, int amount) {
    Currency& currency = GetCurrency(currencyType);
    currency.SetOwed(SaturatingAdd(currency.Owed(), std::max(amount, 0)));
    SaveController::MarkAsSaveIsRequired();
}

// With 50 owed, Settle(type, 50, 100) leaves 0 owed and adds 100. The debt is lowered first, so
// listeners called from Add already see it gone; Add also marks the save for both changes.
void CurrencyController::Settle(CurrencyType currencyType, int owed, int paid) {
    Currency& currency = GetCurrency(currencyType);
    currency.SetOwed(std::max(SaturatingSubtract(currency.Owed(), owed), 0));
    Add(currencyType, paid);
}

int CurrencyController::Owed(CurrencyType currencyType) {
    return GetCurrency(currencyType).Owed();
}

// Reaches only the currencies present now, so a call before Init attaches nothing.
void CurrencyController::SubscribeGlobalCallback(const CurrencyCallback& callback) {
    for (Currency& currency : currencies) currency.OnCurrencyChanged.Add(callback);
}

void CurrencyController::UnsubscribeGlobalCallback(const CurrencyCallback& callback) {
    for (Currency& currency : currencies) currency.OnCurrencyChanged.Remove(callback);
}

}  // namespace Corvane
