#pragma once

#include "foundation/i_controller.h"
#include "foundation/input_events.h"

// Base of match-side controllers that react to taps.
class GameController : public IController {
public:
    ~GameController() override { GameController::UnRegisterEvents(); }
    void Initialize() override {
        isIntialized = true;
        RegisterEvents();
    }
    void Release() override {
        isIntialized = false;
        UnRegisterEvents();
    }
    void RegisterEvents() override {
        EventManager::Instance().AddListener<&GameController::OnTapEvent>(this);
    }
    void UnRegisterEvents() override {
        EventManager::Instance().RemoveListener<&GameController::OnTapEvent>(this);
    }

protected:
    virtual void OnTapEvent(GameEvents::TAPEvent& tapEvent) { (void)tapEvent; }

    bool isIntialized = false;
};
