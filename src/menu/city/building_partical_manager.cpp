/*
 * Collects one icon for each entry of the price list, turns the particle system towards the
 * building and only then plays it. A currency listed twice gives its icon twice.
 */
#include "menu/city/building_partical_manager.h"

#include "economy/currencies/currency_controller.h"
#include "engine/scene/object.h"

using namespace Corvane;

void BuildingParticalManager::PlayParticle(Vector3 pos, const std::vector<CurrencyPrice>& _currencyPrices) {
    std::vector<Sprite> icons;
    icons.reserve(_currencyPrices.size());
    for (const CurrencyPrice& price : _currencyPrices) {
        icons.push_back(CurrencyController::GetCurrency(price.currencyType).Icon());
    }
    particle->GetTransform().LookAt(pos);
    particle->SetSprites(std::move(icons));
    particle->Play();
}
