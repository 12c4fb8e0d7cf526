#pragma once

#include "core/startup/init_module.h"
#include "economy/currencies/currency_controller.h"
#include "engine/storage/assets.h"

namespace Corvane {

// Loads the balances. It comes after the save controller in the module list.
class CurrencyInitModule : public InitModule {
public:
    AssetLink<CurrencyDatabase> currenciesDatabase;
    FIELDS(currenciesDatabase)

    void AfterRead(Archive& archive) const { archive.Require(Database() != nullptr, "a currenciesDatabase"); }

    CurrencyDatabase* Database() const { return currenciesDatabase; }

    std::string_view ModuleName() const override { return "Currencies"; }
    void CreateComponent() override { CurrencyController::Init(*Database()); }
};

}  // namespace Corvane
