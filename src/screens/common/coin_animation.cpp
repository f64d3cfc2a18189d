/*
 * Plays a coin's flight as one tween sequence, whose callbacks switch the coin, the highlight
 * panel and the pop-up on and off along the way. OnButtonClicked makes the coin and hands over to
 * RecudeCoinAnimation, which works out start and target and queues five tweens. The derived
 * classes choose the coin's parent, and CoinAdditionNew adds a screen switch to the completion.
 */
#include "screens/common/coin_animation.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/utils.h"
#include "ui/ui_events.h"

namespace Presentation {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

engine::Transform* ParentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->parent() : nullptr;
}

}  // namespace

void CoinEffect::OnButtonClicked() {
    engine::GameObject* coin = engine::GameObject::Create("Coin", CoinParent());
    auto* rect = coin->AddComponent<engine::ui::RectTransform>();
    auto* image = coin->AddComponent<engine::ui::Image>();
    const engine::Vector2 size = rect->size();
    rect->SetSizeDelta(engine::Vector2(size.x / 2, size.y / 2));
    image->SetSprite(coinSprite);
    coinGameObj = coin;
    // Hidden until the icon has grown, when OnCoinShowCallback turns it on.
    coin->SetActive(false);
    RecudeCoinAnimation();
}

void CoinEffect::RecudeCoinAnimation() {
    if (!coinGameObj) {
        return;
    }
    engine::Transform* coin = coinGameObj->transform();
    if (coinsImage) {
        coin->SetPosition(coinsImage->transform()->position());
    }
    // Without a counter the target is the coin's own place, so it stays put through the flight's
    // second.
    engine::Vector3 target = coin->position();
    if (toObject) {
        auto* text = toObject->GetComponentInChildren<engine::ui::Text>(true);
        target = text ? text->transform()->position() : toObject->transform()->position();
    }

    std::shared_ptr<engine::Sequence> sequence = engine::Tween::CreateSequence();
    // Calling through the member pointer still dispatches virtually, so a derived
    // OnReductionCompleteCallback is the one that runs. Binding through `callbacks` ties each step
    // to the component, whose OnDestroy closes the scope.
    auto whileAlive = [this](void (CoinEffect::*step)()) {
        return callbacks.Bind([this, step] { (this->*step)(); });
    };
    // Steps on missing objects keep their time, so the effect always lasts three seconds.
    auto pulse = [&](const engine::Ref<engine::GameObject>& object, float to) -> engine::TweenPtr {
        if (object) {
            return engine::Tween::Scale(object->transform(), engine::Vector3(to, to, 1), 0.5f);
        }
        return engine::Tween::Value(0, 1, 0.5f, [](float) {});
    };
    // The parts last 0.5 + 0.5 + 1 + 0.5 + 0.5 s: the coin appears at 0.5, flies from 1.0 to 2.0
    // and is hidden there, and the pop-up opens at 3.0.
    engine::TweenPtr grow = pulse(coinsImage, 1.4f);
    grow->SetEase(engine::Ease::OutBack).OnComplete(whileAlive(&CoinEffect::OnCoinShowCallback));
    sequence->Append(grow);
    sequence->Append(pulse(coinsImage, 1.0f)->SetEase(engine::Ease::OutBack));
    engine::TweenPtr fly = engine::Tween::Move(coin, target, 1.0f);
    fly->OnComplete(whileAlive(&CoinEffect::OnCoinHideCallback));
    sequence->Append(fly);
    sequence->Append(pulse(toObject, 1.1f)->SetEase(engine::Ease::OutBack));
    sequence->Append(pulse(toObject, 1.0f)->SetEase(engine::Ease::OutBack));
    sequence->OnComplete(whileAlive(&CoinEffect::OnReductionCompleteCallback));
}

void CoinEffect::OnDestroy() {
    callbacks.Close();
}

void CoinEffect::OnCoinShowCallback() {
    Show(coinGameObj, true);
    Show(HighLightPanel, true);
}

void CoinEffect::OnCoinHideCallback() {
    Show(coinGameObj, false);
}

void CoinEffect::OnReductionCompleteCallback() {
    Show(sucessPopup, true);
    Show(HighLightPanel, false);
}

void CoinAdditionNew::OnEnable() {
    Show(HeadderPanel, true);
}

void CoinAdditionNew::OnDisable() {
    Show(HeadderPanel, false);
}

void CoinAdditionNew::OnReductionCompleteCallback() {
    // The base opens the pop-up and drops the highlight before the switch is raised.
    CoinEffect::OnReductionCompleteCallback();
    Utils::EventAsync(GameEvents::UIScreenEvent(RewardPointsScreen, GameEvents::UIScreenEventType::Switch));
}

engine::Transform* CoinAdditionNew::CoinParent() const {
    // Null when the panel is unset or has no parent; the coin is then created under nothing.
    return ParentOf(HighLightPanel);
}

engine::Transform* CoinReduction::CoinParent() const {
    return ParentOf(toObject);
}

}  // namespace Presentation
