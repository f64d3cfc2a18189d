/*
 * Ties a tap handler to a controller's lifetime: initialising subscribes it on the event bus, and
 * releasing drops the subscription.
 */
#pragma once

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/input_events.h"

// Base of match-side controllers that react to taps.
class GameController : public IController {
public:
    void Initialize() override {
        isIntialized = true;
        RegisterEvents();
    }
    void Release() override {
        isIntialized = false;
        UnRegisterEvents();
    }
    // The subscription names the base method, which is virtual, so a derived class receives taps
    // by overriding OnTapEvent.
    void RegisterEvents() override {
        tapSubscription = EventManager::Instance().Subscribe<&GameController::OnTapEvent>(this);
    }
    void UnRegisterEvents() override { tapSubscription.Reset(); }

protected:
    virtual void OnTapEvent(GameEvents::TAPEvent& tapEvent) { (void)tapEvent; }

    bool isIntialized = false;

private:
    EventManager::Subscription tapSubscription;
};
