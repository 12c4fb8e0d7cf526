#pragma once

#include <string>
#include <vector>

#include "economy/currencies/currency_type.h"
#include "economy/rewards/reward.h"

class Image;
class RectTransform;
class Text;

namespace Corvane {

// Amounts of currency, paid at once or when the first icon of a cloud lands. A cloud's amounts are owed from the moment
// it starts, so that the save that holds the offer's mark holds them too; the balance on screen still rises only as
// they land. A cloud that is cut short pays at once.
class CurrencyReward : public Reward {
public:
    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Coins;
        int amount = 0;
        Ref<Image> currencyImage;  // optional
        Ref<Text> amountText;      // optional
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;  // 12.3K for 12345
    };

    std::vector<CurrencyData> currencies;

    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    Ref<RectTransform> currencyCloudSpawnPoint;
    Ref<RectTransform> currencyCloudTargetPoint;

    void Init() override;
    void ApplyReward() override;

    void OnDestroy() override { PayAllClouds(); }

private:
    void Pay() const;
    void PayCloud();
    void PayAllClouds();

    int unpaidClouds = 0;
};

}  // namespace Corvane
