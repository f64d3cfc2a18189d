#pragma once

#include <memory>
#include <string>

#include "data/economy/currency_ledger.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/i_controller.h"

namespace Cricket::DataLayer {

// The run-long holder of the balances: the data layer's fifth container. It owns nothing itself;
// the shared ledger keeps the balances and answers the currency events.
class StoreCurrencyManager : public IDataContainer {
    DATA_CONTAINER(StoreCurrencyManager)
public:
    explicit StoreCurrencyManager(DataController* dataController);
    ~StoreCurrencyManager() override;

    std::string AssetBundleKey() const override { return ""; }
    void ReadAssetBundle(const DataBundle&) override {}
    // The ledger read the store when it was acquired: reading again would make a failed
    // first-run grant twice a launch.
    void ReadLocal() override {}
    void RegisterListners() override { ledger->Attach(this); }
    void DeRegisterListners() override { ledger->Detach(this); }

    CurrencyLedger& Ledger() { return *ledger; }

private:
    std::shared_ptr<CurrencyLedger> ledger;
};

}  // namespace Cricket::DataLayer

namespace ControlLayer {

// A scene's view of the balances, made by a screen root by name. It joins the same ledger as the
// data layer, so a screen that brings one along changes nothing about who answers.
class CurrencyController : public IController {
public:
    ~CurrencyController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    std::shared_ptr<Cricket::DataLayer::CurrencyLedger> ledger;
};

}  // namespace ControlLayer
