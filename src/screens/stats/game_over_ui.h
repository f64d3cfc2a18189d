#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "screens/stats/score_texts.h"
#include "ui/ui_screen.h"
#include "ui/ui_types.h"

namespace engine {
class GameObject;
}
namespace GameLogic {
class CricketMatchCompleted;
struct InningsCard;
}  // namespace GameLogic

namespace KVX20 {

// The game over (GameOver, 3), opened by the scoreboard's continue: the best `recordsCount`
// batsmen and bowlers of each side, the result, and for quick play the coin reward, its claim
// and its doubling by a rewarded video (a won match) or a share. Every mode shows its result;
// a mode without a reward (the exhibition: its coins come with the coin rewards) has its reward
// row hidden. "MainMenu" leads to the menu's coin rewards.
//
// A claim names its match: the reward is paid through the ledger once per match, and the
// doubled half is a reward of its own, so a video or share before or after the claim gives twice
// the amount, never more, even after a restart. Leaving the match (any scene load once shown)
// claims what is unclaimed.
//
// After a won quick play an even count of the user's victories (all modes) opens the rating
// prompt ("appRate", its stars "Str_0" to "Str_4"), unless "DontAskAgain" is 1 in the
// preferences. A lost match suggests a bat from the store's catalogue (any of its bats), which a
// rewarded video equips for one match.
class GameOverUI : public UIScreen<GameConsts::GameScreenID> {
public:
    // The doubled half's name beside the match's.
    static constexpr const char* kDoubledSuffix = "/doubled";

    static constexpr const char* kAppRateKey = "DontAskAgain";

    int recordsCount = 3;
    // The rating stars' pictures, set on the screen object.
    ScreenPicture emptyStarSprite, fullStarSprite;
    // The bat suggested after a defeat, 0 when none; the last rating star pressed, -1 for none.
    int storeItemID = 0;
    int current_Star = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnClick(engine::ui::Button* button) override;

    void SetResult(std::shared_ptr<const GameLogic::CricketMatchCompleted> result);
    // What "Claim" pays now, in coins.
    int ClaimableCoins() const;
    int RewardCoins() const { return rewardCoins_; }
    bool IsDoubled() const { return doubled_; }
    void ClaimCoins();
    // The answers of the video and of the share.
    void OnShowRewardedVideo(bool shown);
    void OnShare(bool shared);
    void OnShowRVToEquipStoreItem(bool shown);
    // The rating prompt, as a toggle: opened with its stars empty, or hidden when it shows.
    void DisplayAppRate();
    bool AppRateShown() const;
    // The answer to the victories request: one count a mode.
    void OnVictories(const std::vector<int>& counts);

protected:
    void RegisterDataPairs() override;

private:
    void ShowResult();
    void FillPanel(engine::GameObject* panel, const GameLogic::InningsCard* batting,
                   const GameLogic::InningsCard* bowling);
    void Double();
    void ShowClaim();
    void SetButtonInteractable(const char* name, bool on);
    void ShowBatSuggestion();
    void EquipStoreItem();
    void PressStar(int index);
    void ConfirmRating();
    void HideAppRate();
    void SetActiveUnder(const char* name, bool on);

    std::shared_ptr<const GameLogic::CricketMatchCompleted> result_;
    GameConsts::GameMode mode_ = GameConsts::GameMode::None;
    engine::Ref<engine::GameObject> recordTemplate_;
    int rewardCoins_ = 0;
    bool doubled_ = false;
    bool basePaid_ = false;
    bool doublePaid_ = false;
    bool shown_ = false;
    // The claim on leaving; held so that the screen stays copyable, and dropped on destroy.
    std::shared_ptr<EventManager::Subscription> sceneLoad_;
};

}  // namespace KVX20
