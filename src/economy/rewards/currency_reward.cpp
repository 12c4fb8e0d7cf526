/*
 * Fills in an offer's currency labels and pays its amounts, either directly or through a cloud of
 * icons. With a cloud, the amounts are first recorded as owed and then settled when the cloud
 * calls back. A counter of unpaid clouds ties the two steps together, so that destroying the
 * component can settle whatever is still open.
 */
#include "economy/rewards/currency_reward.h"

#include <fmt/format.h>

#include "economy/cloud/floating_cloud.h"
#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

namespace Corvane {
namespace {

std::string AmountText(const CurrencyReward::CurrencyData& data) {
    std::string amount = data.formatTheNumber ? CurrencyHelper::Format(data.amount) : std::to_string(data.amount);
    // An empty pattern shows the bare amount, while the default one turns 50 into "x50".
    if (data.textFormating.empty()) return amount;
    return fmt::format(fmt::runtime(data.textFormating), amount);
}

}  // namespace

void CurrencyReward::Init() {
    for (const CurrencyData& data : currencies) {
        if (data.currencyImage)
            data.currencyImage->SetSprite(CurrencyController::GetCurrency(data.currencyType).Icon());
        if (data.amountText) data.amountText->SetText(AmountText(data));
    }
}

void CurrencyReward::ApplyReward() {
    if (!spawnCurrencyCloud) return Pay();

    ++unpaidClouds;
    // Owed before the cloud is spawned, so that the debt exists by the time PayCloud settles it.
    for (const CurrencyData& data : currencies) CurrencyController::Owe(data.currencyType, data.amount);
    FloatingCloud::SpawnCurrency(EnumName(currencyCloudType), *currencyCloudSpawnPoint, *currencyCloudTargetPoint,
                                 cloudElementsAmount, "", {this, &CurrencyReward::PayCloud});
}

void CurrencyReward::Pay() const {
    for (const CurrencyData& data : currencies) CurrencyController::Add(data.currencyType, data.amount);
}

void CurrencyReward::PayCloud() {
    // A landing reported after PayAllClouds has run must not settle the same debt again.
    if (unpaidClouds == 0) return;
    --unpaidClouds;
    for (const CurrencyData& data : currencies) CurrencyController::Settle(data.currencyType, data.amount, data.amount);
}

void CurrencyReward::PayAllClouds() {
    while (unpaidClouds > 0) PayCloud();
}

}  // namespace Corvane
