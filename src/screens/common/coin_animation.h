#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/callback_scope.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Sequence;
}

namespace Presentation {

// The effect of a coin flying from an icon into a counter: the icon pulses, a coin made on the
// fly moves to the counter's first text, the counter pulses, then a success pop-up shows. It
// changes no balance: the screen that starts it raises the currency events. Three seconds long.
class CoinEffect : public engine::Behaviour {
public:
    // Makes a coin and plays the effect.
    void OnButtonClicked();
    // Plays the effect with the current coin; nothing without one.
    void RecudeCoinAnimation();
    void OnCoinShowCallback();
    void OnCoinHideCallback();
    virtual void OnReductionCompleteCallback();
    void OnDestroy() override;

    engine::Ref<engine::GameObject> coinsImage;
    engine::Ref<engine::GameObject> toObject;
    std::string coinSprite;
    engine::Ref<engine::GameObject> coinGameObj;
    engine::Ref<engine::GameObject> sucessPopup;
    engine::Ref<engine::GameObject> HighLightPanel;

protected:
    // The effect's completion runs only while the component lives.
    engine::CallbackScope callbacks;
    // Where the coin is placed: under the highlight layer's parent or the counter's parent.
    virtual engine::Transform* CoinParent() const = 0;
};

// Coins earned: after the effect the reward-points screen follows.
class CoinAdditionNew : public CoinEffect {
public:
    static constexpr int RewardPointsScreen = 29;

    void OnEnable() override;
    void OnDisable() override;
    void OnReductionCompleteCallback() override;

    engine::Ref<engine::GameObject> HeadderPanel;

protected:
    engine::Transform* CoinParent() const override;
};

// Coins spent on a paid change.
class CoinReduction : public CoinEffect {
protected:
    engine::Transform* CoinParent() const override;
};

}  // namespace Presentation
