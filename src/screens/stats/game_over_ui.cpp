/*
 * Receives a finished cricket match, shows its result, top players and coin reward, and turns
 * button presses into payouts, a bat offer or a rating. A result arrives through the data pair
 * handler into SetResult, and ShowResult redraws the screen from it at once or when the screen is
 * next enabled. The reward moves through rewardCoins_ and the flags doubled_, basePaid_ and
 * doublePaid_: a video or a share marks it doubled, ClaimCoins pays what is still due, and
 * ShowClaim redraws the claim controls from the same fields. The code reads answers right after
 * Utils::EventAsync returns, often through locals captured by reference, so it depends on those
 * callbacks running before the call returns.
 */
#include "screens/stats/game_over_ui.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "data/records/profile_events.h"
#include "data/records/store_data.h"
#include "data/records/store_events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/scoring/match_result.h"
#include "match/scoring/session_events.h"
#include "platform_services/share.h"
#include "screens/stats/score_texts.h"

namespace KVX20 {

using GameConsts::GameScreenID;

namespace {

// The settings pairs carry their values as plain integers, so the screen id is converted before it
// is sent.
constexpr int kCoinRewardsScreen = static_cast<int>(GameConsts::MenuScreenID::CoinRewards);

// Returns the first innings batted by the team, or null when it has none. The pointer leads into
// the card, so it is valid only while the card lives and its innings list is unchanged.
const GameLogic::InningsCard* InningsOf(const GameLogic::Scorecard& card, int teamIndex) {
    for (const GameLogic::InningsCard& innings : card.innings) {
        if (innings.teamIndex == teamIndex) {
            return &innings;
        }
    }
    return nullptr;
}

}  // namespace

// Looks up the row template once for FillPanel to clone, and hides the panels that must not appear
// before a result or a choice turns them on.
void GameOverUI::Awake() {
    UIScreen<GameScreenID>::Awake();
    recordTemplate_ = engine::ui::FindChild(gameObject(), "RecordTemplate", true);
    for (const char* panel : {"Success", "Failure", "Next", "appRate", "BatSuggestion"}) {
        SetActiveUnder(panel, false);
    }
}

// A child that is absent from the layout is skipped silently, so callers need no check of their
// own.
void GameOverUI::SetActiveUnder(const char* name, bool on) {
    if (engine::GameObject* go = engine::ui::FindChild(gameObject(), name, true)) {
        go->SetActive(on);
    }
}

void GameOverUI::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a value
    // of another type is ignored.
    AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::MatchCompleted), [this](const std::any& v) {
        const auto* e = std::any_cast<GameEvents::InGameEvents::MatchCompletedEvent>(&v);
        if (e == nullptr) {
            return;
        }
        // The cast result shares ownership with the event's data, which keeps the match data alive
        // after the event is gone. Null data fails here just like data of another kind and is
        // logged.
        auto result =
            std::dynamic_pointer_cast<const GameLogic::CricketMatchCompleted>(e->matchCompletedData);
        if (result == nullptr) {
            engine::Debug::LogError("GameOverUI - Unknown gamecompleted type");
            return;
        }
        SetResult(std::move(result));
    });
}

// Stores the result and resets the reward state only when the match id changes. The same match
// delivered twice keeps its paid flags, so coins already claimed are not offered again. A null
// result also clears the reward.
void GameOverUI::SetResult(std::shared_ptr<const GameLogic::CricketMatchCompleted> result) {
    // A new match: its own reward, none of it paid yet.
    if (result_ == nullptr || result == nullptr || result->matchId != result_->matchId) {
        rewardCoins_ = 0;
        doubled_ = basePaid_ = doublePaid_ = false;
    }
    // The move must come after the comparison above, which still needs both the old and the new
    // match id.
    result_ = std::move(result);
    // On an inactive screen the result just waits in result_, and OnEnable draws it later.
    if (gameObject()->activeInHierarchy()) {
        ShowResult();
    }
}

void GameOverUI::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    // The screen can be enabled many times; shown_ keeps it to one subscription. That subscription
    // stays until OnDestroy, so a scene load pays the reward even while the screen is disabled.
    if (!shown_) {
        shown_ = true;
        // Leaving the match with the reward unclaimed still pays it.
        sceneLoad_ = std::make_shared<EventManager::Subscription>(
            EventManager::Instance().Subscribe<GameEvents::LoadSceneEvent>(
                [this](GameEvents::LoadSceneEvent&) { ClaimCoins(); }));
    }
    ShowResult();
}

void GameOverUI::OnDestroy() {
    // The subscribed callback holds a raw this, so the handle is dropped before the base class
    // tears down.
    sceneLoad_.reset();
    UIScreen<GameScreenID>::OnDestroy();
}

// Redraws everything from result_ and can run several times for one match. The order matters: the
// mode selects the reward, and the reward must be known before ShowClaim writes its amounts.
void GameOverUI::ShowResult() {
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // An empty answer or a value outside the enum leaves the previous mode in place.
            if (!pairs.empty() && GameConsts::IsDefined<GameConsts::GameMode>(pairs[0].val)) {
                mode_ = static_cast<GameConsts::GameMode>(pairs[0].val);
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    if (result_ == nullptr) {
        return;
    }
    // The reward is final before any text shows it; a mode without one (the exhibition) has none.
    Utils::EventAsync(
        GameEvents::RewardDataEvent(mode_, -1, [this](const RewardValData& reward, GameConsts::GameMode) {
            // A reward without soft currency counts as 0, and a negative amount is raised to 0, so
            // the later checks need only test for more than zero.
            const auto coins = reward.rewardValData.find(GameConsts::RewardType::SoftCurrency);
            rewardCoins_ = coins != reward.rewardValData.end() ? std::max(coins->second, 0) : 0;
        }));
    const GameLogic::CricketMatchCompleted& r = *result_;
    engine::GameObject* success = engine::ui::FindChild(gameObject(), "Success", true);
    engine::GameObject* failure = engine::ui::FindChild(gameObject(), "Failure", true);
    // A draw or a tie overrides isUserWon. Both use the failure panel, where LostText tells them
    // apart from a defeat.
    const bool won = r.isUserWon && !r.isDraw && !r.isTie;
    if (success != nullptr) {
        success->SetActive(won);
    }
    if (failure != nullptr) {
        failure->SetActive(!won);
    }
    SetTextUnder(gameObject(), "CompletedText", "You won the match");
    SetTextUnder(gameObject(), "LostText", r.isDraw ? "Draw" : r.isTie ? "Match tied" : "You lost the match");
    SetTextUnder(gameObject(), "ResultText", r.result.Text());
    if (mode_ != GameConsts::GameMode::QuickPlay) {
        engine::Debug::Log("GameOverUI : the result of a " + std::string(GameConsts::EnumName(mode_)) +
                           " match; its coins come with the coin rewards");
    }
    // The panels: the winners' batsmen with their bowlers, then the other side's (for a tie, in
    // the order they batted).
    const GameLogic::Scorecard& card = r.scorecard;
    // Team 0 means no winner here, so the side that batted first takes the first panel. With
    // innings by teams 2 and 1 and winner 1, first is 1 and second is 2; with winner 0, first is 2
    // and second is 1.
    int first = r.result.winnerTeam;
    if (first == 0 && !card.innings.empty()) {
        first = card.innings.front().teamIndex;
    }
    // Stays 0 if no other team has an innings. For a single innings by team 1 and winner 2, the
    // winners' panel gets no batting card but still lists its bowlers from team 1's innings.
    int second = 0;
    for (const GameLogic::InningsCard& innings : card.innings) {
        if (innings.teamIndex != first) {
            second = innings.teamIndex;
        }
    }
    // The two cards are passed in opposite order to the two panels, because a side's bowlers are
    // recorded in the innings of its opponents.
    FillPanel(engine::ui::FindChild(gameObject(), "WinningTeam", true), InningsOf(card, first),
              InningsOf(card, second));
    FillPanel(engine::ui::FindChild(gameObject(), "LosingTeam", true), InningsOf(card, second),
              InningsOf(card, first));
    ShowClaim();
    // Draws and ties count as not won, so they bring up the bat suggestion too.
    if (!won) {
        ShowBatSuggestion();
    } else if (mode_ == GameConsts::GameMode::QuickPlay && !AppRateShown()) {
        // The user's victories in every mode, for the rating prompt.
        constexpr int kTotalVictories = 1;
        Utils::EventAsync(GameEvents::GetUserStatsGameModeEvent(
            kTotalVictories, {}, [this](const std::vector<int>& counts) { OnVictories(counts); }));
    }
}

// Opens the rating prompt on an even total of victories: counts of 3, 2 and 1 add up to 6 and
// pass, while 5 returns early. The AppRateShown test is needed because DisplayAppRate closes a
// prompt that is already open.
void GameOverUI::OnVictories(const std::vector<int>& counts) {
    float total = 0;
    for (int c : counts) {
        total += static_cast<float>(c);
    }
    if (total < 0 || std::fmod(total, 2.0f) != 0.0f || AppRateShown()) {
        return;
    }
    if (engine::Prefs::Default().GetInt(kAppRateKey, 0) == 0) {
        DisplayAppRate();
    } else {
        HideAppRate();
    }
}

// Reads the panel's own active flag rather than that of its parents. A missing panel counts as not
// shown.
bool GameOverUI::AppRateShown() const {
    const engine::GameObject* go = engine::ui::FindChild(gameObject(), "appRate", true);
    return go != nullptr && go->activeSelf();
}

// Works as a toggle: a call while the prompt is open closes it. Otherwise the prompt opens with no
// star chosen and no confirm button.
void GameOverUI::DisplayAppRate() {
    if (AppRateShown()) {
        HideAppRate();
        return;
    }
    // An index of -1 empties all five stars but leaves current_Star alone, so the field is reset
    // separately.
    PressStar(-1);
    current_Star = -1;
    SetActiveUnder("Confirm", false);
    SetActiveUnder("appRate", true);
}

void GameOverUI::HideAppRate() {
    SetActiveUnder("appRate", false);
}

// Draws the rating up to a zero-based index: 2 fills stars 0, 1 and 2 and empties 3 and 4. A
// negative index only clears the pictures and chooses nothing.
void GameOverUI::PressStar(int index) {
    // Stars 0 to the one pressed are full, the rest empty.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star = engine::ui::FindChild(gameObject(), "Str_" + std::to_string(i), true);
        auto* image = star != nullptr ? star->GetComponent<engine::ui::Image>() : nullptr;
        if (image != nullptr) {
            const ScreenPicture& picture = i <= index ? fullStarSprite : emptyStarSprite;
            image->SetSprite(picture.sprite);
            image->SetColor(picture.color);
        }
    }
    if (index >= 0) {
        current_Star = index;
        SetActiveUnder("Confirm", true);
    }
}

void GameOverUI::ConfirmRating() {
    // Three stars or more would go to the store's page; there is none to open.
    if (current_Star > 1) {
        SetActiveUnder("Confirm", false);
        engine::Debug::LogDebug("<color=red>Go to App Store</color>");
    } else {
        engine::Debug::LogDebug("<color=red>Thank You For Your Feedback</color>");
    }
    // Set for low and high ratings alike, and OnVictories opens the prompt only while this key is
    // 0.
    engine::Prefs::Default().SetInt(kAppRateKey, 1);
    HideAppRate();
}

// Picks a random bat from the store, fills the suggestion panel with it and remembers its id for
// EquipStoreItem. Each redraw after a match that was not won picks again.
void GameOverUI::ShowBatSuggestion() {
    // Borrowed from the store through the callback and used only within this call; it is not kept.
    const Cricket::DataLayer::StoreData* store = nullptr;
    Utils::EventAsync(GameEvents::Data::StoreInfo::GetCompleteStoreData(
        [&store](const Cricket::DataLayer::StoreData* data) { store = data; }));
    if (store == nullptr || store->StoreBats.empty()) {
        return;  // no catalogue yet: no suggestion
    }
    // Any bat of the catalogue, the first and the last included.
    const int count = static_cast<int>(store->StoreBats.size());
    // The upper bound must be exclusive for the index to stay valid: with 4 bats the indices are 0
    // to 3.
    const Cricket::DataLayer::StoreBat& bat =
        store->StoreBats[static_cast<std::size_t>(engine::Random::Range(0, count))];
    storeItemID = bat.ItemID;
    if (engine::GameObject* go = engine::ui::FindChild(gameObject(), "storeImage", true)) {
        if (auto* image = go->GetComponent<engine::ui::Image>()) {
            // The store keeps its bat pictures under the picture's own name (the last part of the
            // bat's ImageURL); a missing one leaves the old picture.
            const std::string picture = bat.ImageURL.substr(bat.ImageURL.find_last_of('/') + 1);
            // The picture name is what follows the last slash. A URL without a slash is used
            // whole, because npos + 1 wraps round to 0. The callback borrows this local string by
            // reference, so it must not outlive the call.
            Utils::EventAsync(GameEvents::Store::GetStoreImage(
                [image, &picture](const engine::image::Texture2D* texture) {
                    if (texture == nullptr) {
                        return;
                    }
                    // The store hands out a const pointer, so the sprite is built on a separate
                    // copy that it can share ownership of.
                    auto own = std::make_shared<engine::image::Texture2D>(*texture);
                    image->spriteAsset = engine::image::Sprite::Create(
                        own, engine::Rect(0, 0, static_cast<float>(own->width()),
                                          static_cast<float>(own->height())));
                    image->SetSprite(picture);
                    image->SetColor(engine::Color::white);
                },
                picture));
        }
    }
    SetTextUnder(gameObject(), "storeDescription",
                 "May be Your Bat isn't Good Enough!! \n Why Don't You Try The " + bat.ItemName +
                     " For Better Result");
    SetActiveUnder("BatSuggestion", true);
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
}

void GameOverUI::OnShowRVToEquipStoreItem(bool shown) {
    if (shown) {
        EquipStoreItem();
    }
}

// Equips the suggested bat once. An id of 0 means no suggestion is pending, and clearing it at the
// end makes a repeated callback do nothing.
void GameOverUI::EquipStoreItem() {
    if (storeItemID == 0) {
        return;
    }
    // For one match only: the equipment goes back at the next load.
    Utils::EventAsync(GameEvents::SetUserEquippedBatEvent(storeItemID, true));
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(false));
    storeItemID = 0;
    SetActiveUnder("BatSuggestion", false);
}

// Fills one side's panel: the name and batsmen come from its own innings, the bowlers from the
// opponents' innings. Either card may be null, which leaves that part empty.
void GameOverUI::FillPanel(engine::GameObject* panel, const GameLogic::InningsCard* batting,
                           const GameLogic::InningsCard* bowling) {
    engine::GameObject* prefab = recordTemplate_.Get();
    if (panel == nullptr) {
        return;
    }
    SetTextUnder(panel, "TeamName", batting != nullptr ? Upper(batting->team) : std::string());
    engine::GameObject* batsmen = engine::ui::FindChild(panel, "BatsmanRecordsParent", true);
    engine::GameObject* bowlers = engine::ui::FindChild(panel, "BowlerRecordsParent", true);
    // Old rows go first, since ShowResult may fill the same panel again and the rows would
    // otherwise pile up.
    for (engine::GameObject* parent : {batsmen, bowlers}) {
        if (parent != nullptr) {
            engine::ui::DestroyChildren(parent);
        }
    }
    // Checked only after the clearing, so without a template the panel shows no rows left over
    // from an earlier result.
    if (prefab == nullptr) {
        return;
    }
    // Clones the template under the given parent and activates the row once both texts are set.
    auto add = [prefab](engine::GameObject* parent, const std::string& name, const std::string& score) {
        engine::GameObject* row = engine::Object::Instantiate(prefab, parent->transform(), false);
        row->SetName("Record");
        SetTextUnder(row, "Name", name);
        SetTextUnder(row, "Score", score);
        row->SetActive(true);
    };
    if (batsmen != nullptr && batting != nullptr) {
        for (const GameLogic::BattingRow& b : TopBatsmen(*batting, recordsCount)) {
            add(batsmen, b.name, BatsmanFiguresText(b));
        }
    }
    // The bowlers of this side bowled the other side's innings.
    if (bowlers != nullptr && bowling != nullptr) {
        for (const GameLogic::BowlingRow& b : TopBowlers(*bowling, recordsCount)) {
            add(bowlers, b.name, BowlerFiguresText(b));
        }
    }
}

// Adds up the unpaid halves. For a reward of 50 it gives 50 at first, 100 if doubled before any
// claim, 50 if doubled after the base was paid, and 0 once both halves are paid.
int GameOverUI::ClaimableCoins() const {
    return (basePaid_ ? 0 : rewardCoins_) + (doubled_ && !doublePaid_ ? rewardCoins_ : 0);
}

// Brings the claim row, its text and three buttons in line with the reward fields, so it must run
// after each change to them.
void GameOverUI::ShowClaim() {
    if (engine::GameObject* row = engine::ui::FindChild(gameObject(), "RewardRow", true)) {
        row->SetActive(rewardCoins_ > 0);
    }
    const int claimable = ClaimableCoins();
    if (claimable > 0) {
        SetTextUnder(gameObject(), "ClaimText", "Claim " + std::to_string(claimable));
    } else {
        // Nothing is left to claim, so the text gives the full amount: a reward of 50 reads 50, or
        // 100 when doubled.
        SetTextUnder(gameObject(), "ClaimText",
                     "Claimed " + std::to_string(rewardCoins_ * (doubled_ ? 2 : 1)));
    }
    SetButtonInteractable("Claim", claimable > 0);
    // Doubling depends on doubled_ and not on basePaid_, so it stays available after the base
    // reward has been claimed.
    SetButtonInteractable("WatchVideo", !doubled_ && rewardCoins_ > 0);
    SetButtonInteractable("FBShare", !doubled_ && rewardCoins_ > 0);
}

void GameOverUI::SetButtonInteractable(const char* name, bool on) {
    if (engine::ui::Button* button = GetButton(name, false)) {
        button->SetInteractable(on);
    }
}

// Pays the halves still due. It is reached from the claim button and from a scene load, and the
// flags turn a second call into a no-op once everything is paid.
void GameOverUI::ClaimCoins() {
    if (result_ == nullptr || rewardCoins_ <= 0 || ClaimableCoins() == 0) {
        return;
    }
    // The match id is the name under which the reward is paid, so without one there is nothing to
    // tell this payment from another.
    if (result_->matchId.empty()) {
        engine::Debug::LogError("GameOverUI : the match names no match id; its reward is not paid");
        return;
    }
    // Each half is a reward of its own: the ledger pays each name once, across restarts too.
    auto pay = [this](const std::string& id) {
        RewardValData reward;
        reward.rewardValData[GameConsts::RewardType::SoftCurrency] = rewardCoins_;
        // Starts as not paid, so if nobody answers the event the flag stays false and a later
        // claim tries again. Any other answer counts as settled.
        GameEvents::GrantResult paid = GameEvents::GrantResult::NotPaid;
        Utils::EventAsync(
            GameEvents::UserProfileRewardEvent(reward, id, [&paid](GameEvents::GrantResult r) { paid = r; }));
        return paid != GameEvents::GrantResult::NotPaid;
    };
    if (!basePaid_) {
        basePaid_ = pay(result_->matchId);
    }
    // Pays the plain reward a second time under the suffixed id, not twice the amount, so either
    // half can succeed or fail alone.
    if (doubled_ && !doublePaid_) {
        doublePaid_ = pay(result_->matchId + kDoubledSuffix);
    }
    ShowClaim();
}

// Only marks the reward as doubled; the coins are paid by the next ClaimCoins. It works once per
// match, until SetResult clears the flag for a new match id.
void GameOverUI::Double() {
    if (doubled_ || rewardCoins_ <= 0) {
        return;
    }
    doubled_ = true;
    ShowClaim();
}

void GameOverUI::OnShowRewardedVideo(bool shown) {
    // A video doubles only a won match's reward.
    if (shown && result_ != nullptr && result_->isUserWon) {
        Double();
    }
}

// Unlike the video, a share doubles the reward whatever the result. Both set the same flag, so
// doing one after the other does not double twice.
void GameOverUI::OnShare(bool shared) {
    if (shared) {
        Double();
    }
}

// Dispatches on the name of the pressed button's object, so renaming a button in the layout breaks
// its action. The base class handles the press before the branches below.
void GameOverUI::OnClick(engine::ui::Button* button) {
    const std::string name = button->gameObject()->name();
    if (name == "MainMenu") {
        // Before the press reaches the match's controller, which leaves for the menu at once.
        Utils::EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
            {GameConsts::GameSettingType::GoToMenuUIScreenDirectly, kCoinRewardsScreen}}));
    }
    UIScreen<GameScreenID>::OnClick(button);
    if (name == "Claim") {
        ClaimCoins();
    } else if (name == "WatchVideo") {
        DisplayRewardVideoAndInvokeCallback request = Get_DisplayRewardVideoAndInvokeCallback();
        request.noVideoPopUpMessage = "for now video is not avaliable";
        // The video may end after this screen is gone, so the callback holds a Ref and checks it
        // instead of capturing this.
        engine::Ref<GameOverUI> self(this);
        request.action = [self](bool shown) {
            if (GameOverUI* s = self.Get()) {
                s->OnShowRewardedVideo(shown);
            }
        };
        ShowRewardVideoWithAlertPopUp(std::move(request));
    } else if (name == "WatchVideoToEquipStoreItem") {
        DisplayRewardVideoAndInvokeCallback request = Get_DisplayRewardVideoAndInvokeCallback();
        request.noVideoPopUpMessage = "for now video is not avaliable";
        engine::Ref<GameOverUI> self(this);
        request.action = [self](bool shown) {
            if (GameOverUI* s = self.Get()) {
                s->OnShowRVToEquipStoreItem(shown);
            }
        };
        ShowRewardVideoWithAlertPopUp(std::move(request));
    } else if (name == "RateNow" || name == "Dont_Ask") {
        // Both answers set the stored flag and so end the prompts, while RateLater only closes the
        // panel and lets a later even total open it again.
        engine::Prefs::Default().SetInt(kAppRateKey, 1);
        HideAppRate();
    } else if (name == "RateLater") {
        HideAppRate();
    } else if (name == "FBShare") {
        engine::Ref<GameOverUI> self(this);
        // The result line is what goes out.
        PlatformServices::Sharing().Share(result_ != nullptr ? result_->result.Text() : std::string(),
                                          [self](bool shared) {
                                              if (GameOverUI* s = self.Get()) {
                                                  s->OnShare(shared);
                                              }
                                          });
    }
    // For Str_3 the underscore is at position 3 and the text after it gives index 3. Names without
    // an underscore, or with a number outside 0 to 4, are ignored.
    if (const std::size_t at = name.find("Str"); at != std::string::npos) {
        // A rating star carries its index after the underscore.
        const std::size_t underscore = name.find('_', at);
        if (underscore != std::string::npos) {
            const int index = std::atoi(name.c_str() + underscore + 1);
            if (index >= 0 && index < 5) {
                PressStar(index);
            }
        }
    }
    if (name == "Confirm") {
        ConfirmRating();
    }
}

}  // namespace KVX20
