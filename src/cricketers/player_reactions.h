#pragma once

#include <functional>
#include <memory>

class PlayerManager;

namespace GameEvents::InGameEvents::MiniCatch {
class MiniCatchGameCompletedEvent;
}

// The fielding side's reactions the player controller calls: the appeals it picks by the kind of
// wicket chance, the keeper's abandoned take, and the outcome of the catch and stumping
// mini-games. They drive the fielding actions, which sit a library above the actors, so the
// match mode hands the controller a maker for them.
class PlayerReactions {
public:
    virtual ~PlayerReactions() = default;

    // Every fielding-side player but the one who fielded the ball appeals, facing him.
    virtual void AppealAllPlayerExceptSelected() = 0;
    // The bowler, the keeper and the slips appeal; the umpiring is told the fielders appealed.
    virtual void AppealPlayersNearPitchArea() = 0;
    // The keeper gives up the take he prepared at the release (the ball was struck or deflected).
    virtual void StopKeeperAction() = 0;
    virtual void MiniGameStarted() = 0;
    virtual void MiniGameCompleted(
        const GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) = 0;
    // Each frame, from the controller's.
    virtual void Update() {}
    virtual void Release() = 0;
};

using PlayerReactionsMaker = std::function<std::unique_ptr<PlayerReactions>(PlayerManager&)>;
