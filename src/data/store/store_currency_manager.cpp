#include "data/store/store_currency_manager.h"

namespace Cricket::DataLayer {

StoreCurrencyManager::StoreCurrencyManager(DataController* dataController)
    : IDataContainer(dataController), ledger(CurrencyLedger::Acquire()) {}

StoreCurrencyManager::~StoreCurrencyManager() {
    ledger->Detach(this);
}

}  // namespace Cricket::DataLayer

namespace ControlLayer {

CurrencyController::~CurrencyController() {
    Release();
}

void CurrencyController::Initialize() {
    // Acquire loads (and makes the first-run grant) only when no holder exists yet.
    ledger = Cricket::DataLayer::CurrencyLedger::Acquire();
    RegisterEvents();
}

void CurrencyController::Release() {
    UnRegisterEvents();
    ledger.reset();
}

void CurrencyController::RegisterEvents() {
    if (ledger) {
        ledger->Attach(this);
    }
}

void CurrencyController::UnRegisterEvents() {
    if (ledger) {
        ledger->Detach(this);
    }
}

}  // namespace ControlLayer
