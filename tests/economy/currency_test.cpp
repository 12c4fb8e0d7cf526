/*
 * Covers currency balances from the text shown for them to the record kept in the save. Each
 * controller test writes any earlier record first, then starts SaveController and after it
 * CurrencyController with a database parsed from JSON. Changes then go through the static
 * controller, and the results are read back from it, from the change callback or from the record
 * in the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/save_controller.h"
#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "support/log_capture.h"

using namespace Corvane;
using enum CurrencyType;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

// Negative amounts are not shortened. Rounding can lift an amount to the next round figure (9999
// gives 10K, 99999 gives 100K), but from six digits the thousands are cut, so 999999 stays 999K
// instead of reading 1000K.
TEST(CurrencyHelper, ShortensLargeAmounts) {
    const std::map<int, std::string> cases{{-5000, "-5000"}, {0, "0"},          {999, "999"},       {1000, "1K"},
                                           {1050, "1.05K"},  {1100, "1.1K"},    {9999, "10K"},      {10500, "10.5K"},
                                           {20000, "20K"},   {99999, "100K"},   {123456, "123K"},   {999999, "999K"},
                                           {1000000, "1M"},  {1500000, "1.5M"}, {kLargest, "2.15B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyHelper::Format(amount), text);
}

TEST(CurrencyController, StartsFromTheSaveOrTheDefaultAndReportsATwin) {
    const LogCapture log;
    auto database = FromJson<CurrencyDatabase>(R"({"currencies": [{"currencyType": "Coins", "defaultAmount": 50},
        {"currencyType": "BuildingResources", "defaultAmount": 7}, {"currencyType": "Coins", "defaultAmount": 9}]})");
    // This record belongs to BuildingResources. A saved 0 must win over the default of 7, while
    // Coins has no record and takes its default of 50. The second Coins entry is reported and its
    // 9 ignored.
    SaveController::WriteRecordToFile("currency:1", R"({"amount": 0})");
    SaveController::Init();
    CurrencyController::Init(database);

    EXPECT_EQ(CurrencyController::Get(Coins), 50);
    EXPECT_EQ(CurrencyController::Get(BuildingResources), 0);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("[Currency Syste]: Currency with type Coins added to database twice!"));
}

TEST(CurrencyController, ChangesAreAnnouncedSavedAndSaturate) {
    auto database = FromJson<CurrencyDatabase>(R"({"currencies": [{"currencyType": "Coins"}]})");
    SaveController::Init();
    CurrencyController::Init(database);
    std::vector<std::pair<int, int>> changes;
    CurrencyController::SubscribeGlobalCallback(
        Unowned([&](Currency& currency, int difference) { changes.emplace_back(currency.Amount(), difference); }));

    CurrencyController::Add(Coins, 10);
    CurrencyController::Add(Coins, kLargest);
    CurrencyController::Set(Coins, 3);
    CurrencyController::Substract(Coins, 8);
    CurrencyController::Substract(Coins, kLargest);
    CurrencyController::Set(Coins, 42);
    // Each pair is the new balance and the reported difference. Set reports 0, and Add and
    // Substract report the amount asked for even when the balance hits a limit: -5 minus
    // 2147483647 would be -2147483652, so it stops at the smallest int. A balance may go below
    // zero.
    const decltype(changes) expected{{10, 10}, {kLargest, kLargest}, {3, 0}, {-5, -8}, {kSmallest, -kLargest}, {42, 0}};
    EXPECT_EQ(changes, expected);

    SaveController::Save(false, false);
    EXPECT_EQ(FromJson<Currency::Save>(SaveController::RecordInFile("currency:0").value()).amount, 42);
}

// What is owed is in the save beside the balance, and reaches the balance once: by Settle, or at the next start.
TEST(CurrencyController, OwedAmountsArePaidOnceBySettlingOrAtTheNextStart) {
    auto database = FromJson<CurrencyDatabase>(R"({"currencies": [{"currencyType": "Coins"}]})");
    SaveController::WriteRecordToFile("currency:0", R"({"amount": 5, "owed": -9})");
    SaveController::Init();
    CurrencyController::Init(database);
    EXPECT_EQ(CurrencyController::Owed(Coins), 0);  // a debt is never read from the file

    CurrencyController::Owe(Coins, 100);
    CurrencyController::Owe(Coins, 20);
    EXPECT_EQ(CurrencyController::Get(Coins), 5);
    // Takes 20 off the debt of 120 but pays 60, so the balance goes from 5 to 65 and 100 stays
    // owed.
    CurrencyController::Settle(Coins, 20, 60);  // with a multiplier
    EXPECT_EQ(CurrencyController::Get(Coins), 65);
    EXPECT_EQ(CurrencyController::Owed(Coins), 100);
    SaveController::Save(false, false);

    // Dropping the state of both controllers imitates a restart, so what follows can come only
    // from the file: 65 plus the 100 still owed is 165.
    SaveController::UnloadStatic();
    CurrencyController::UnloadStatic();
    SaveController::Init();
    CurrencyController::Init(database);
    EXPECT_EQ(CurrencyController::Get(Coins), 165);
    EXPECT_EQ(CurrencyController::Owed(Coins), 0);
    SaveController::Save(false, false);
    // The payment must also clear the debt in the file, or the next start would pay it again.
    EXPECT_EQ(SaveController::RecordInFile("currency:0"), R"({"amount":165,"owed":0})");
}

}  // namespace
