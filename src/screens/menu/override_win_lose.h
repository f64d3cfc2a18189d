#pragma once

// A developer panel that fakes a won or lost match for the coin-reward screen. It rewrites the
// stored profile, so it exists only in builds with the developer tools.
#ifdef CRICKET_DEVELOPER_TOOLS

#include "engine/core/behaviour.h"

namespace KVX20 {

class OverrideWinLose : public engine::Behaviour {
public:
    static constexpr int CoinRewardsScreen = 28;

    void winMatchBtn() { Fake(true); }
    void loseMatchBtn() { Fake(false); }

private:
    void Fake(bool won);
};

}  // namespace KVX20

#endif
