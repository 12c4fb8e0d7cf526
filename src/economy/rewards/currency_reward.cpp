#include "economy/rewards/currency_reward.h"

#include <fmt/format.h>

#include "core/save/save_controller.h"
#include "economy/cloud/floating_cloud.h"
#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

namespace Corvane {
namespace {

std::string AmountText(const CurrencyReward::CurrencyData& data) {
    std::string amount = data.formatTheNumber ? CurrencyHelper::Format(data.amount) : std::to_string(data.amount);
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

void CurrencyReward::OnCreate() {
    SaveController::OnBeforeSave.Add(this, &CurrencyReward::PayAllClouds);
}

void CurrencyReward::ApplyReward() {
    if (!spawnCurrencyCloud) return Pay();

    ++unpaidClouds;
    FloatingCloud::SpawnCurrency(EnumName(currencyCloudType), *currencyCloudSpawnPoint, *currencyCloudTargetPoint,
                                 cloudElementsAmount, "", {this, &CurrencyReward::PayCloud});
}

// The game may never come back, and the save may have been written for this loss of focus already.
void CurrencyReward::OnFocusChanged(bool hasFocus) {
    if (hasFocus || unpaidClouds == 0) return;
    PayAllClouds();
    SaveController::Save(true);
}

void CurrencyReward::Pay() const {
    for (const CurrencyData& data : currencies) CurrencyController::Add(data.currencyType, data.amount);
}

void CurrencyReward::PayCloud() {
    if (unpaidClouds == 0) return;
    --unpaidClouds;
    Pay();
}

void CurrencyReward::PayAllClouds() {
    while (unpaidClouds > 0) PayCloud();
}

}  // namespace Corvane
