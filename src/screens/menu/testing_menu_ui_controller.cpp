/*
 * Subscribes two handlers to the bus that fill an exhibition request in place and hand the same
 * event back through its callback. The subscriptions live in own_, from Initialize until Release
 * resets it.
 */
#include "screens/menu/testing_menu_ui_controller.h"

namespace ControlLayer {

using GameEvents::UI::UIOversInfo;
using GameEvents::UI::UIStadiumInfo;

void TestingMenuUIController::Initialize() {
    UIController::Initialize();
    own_ = EventManager::Instance()
               .Subscribe<&TestingMenuUIController::OnFetchOvers, &TestingMenuUIController::OnFetchStadiums>(
                   this);
}

void TestingMenuUIController::Release() {
    UIController::Release();
    own_.Reset();
}

std::vector<UIOversInfo> TestingMenuUIController::ExhibitionOvers() {
    return {{3, true}, {10, true}, {20, false}, {30, false}, {50, false}};
}

std::vector<UIStadiumInfo> TestingMenuUIController::ExhibitionStadiums() {
    std::vector<UIStadiumInfo> stadiums;
    for (int i = 1; i <= 7; ++i) {
        // Only stadiums 1 and 2 get true as their flag; 3 to 7 get false.
        stadiums.push_back({"STADIUM " + std::to_string(i), i <= 2});
    }
    return stadiums;
}

void TestingMenuUIController::OnFetchOvers(GameEvents::UI::FetchOvers& e) {
    if (e.mode == GameConsts::GameMode::Exibition) {
        e.overs = ExhibitionOvers();
    }
    // Runs for other modes too, so a requester hears back even when its list was not touched.
    if (e.callBack) {
        e.callBack(e);
    }
}

void TestingMenuUIController::OnFetchStadiums(GameEvents::UI::FetchStadiums& e) {
    if (e.mode == GameConsts::GameMode::Exibition) {
        e.stadiums = ExhibitionStadiums();
    }
    if (e.callBack) {
        e.callBack(e);
    }
}

}  // namespace ControlLayer
