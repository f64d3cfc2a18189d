#pragma once

#include "foundation/bus/single_ton.h"

// A run-long host for timed routines of plain objects (match states, the level loader, audio), so
// the routines survive scene loads.
class MonobehaviourHelper : public SingleTon<MonobehaviourHelper> {
public:
    void Awake() override { SetDoNotDestroyOnLoad(true); }
};
