#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "foundation/game_consts.h"
#include "match/scoring/scorecard.h"
#include "ui/ui_screen.h"
#include "ui/ui_types.h"

namespace engine {
class GameObject;
}

namespace KVX20 {

// The scoreboard at the match's end (ScoreBoard, 31): the last innings' batting card and
// bowling card from the scoring's own card, with the match line. "BowlingCard" and
// "BattingCard" switch between the cards; "Continue" opens the game over.
//
// The layout names its parts: the panels "BatsmanPanel" and "BowlerPanel"; their row holders
// "BatsmanRecordsHolder" and "BowlerRecordsHolder", whose first child is the header row; the
// row templates "BatsmanPrefab" (texts "Name", "Dismissal", "Runs") and "BowlerPrefab" (texts
// "BowlerName", "Overs", "Maidens", "Runs", "Wickets", "Economy", "Extras"); and the totals'
// texts of each card. Rows are made once and reused.
class ScoreBoardUI : public UIScreen<GameConsts::GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::ui::Button* button) override;

    // The card the screen shows (its last innings), the mode and the ground, as the match ends.
    void SetMatch(GameLogic::Scorecard card, GameConsts::GameMode mode, std::string stadiumName,
                  float temperature);
    // Fills both cards from what was set; nothing without a card.
    void Fill();
    bool ShowsBowlingCard() const;

protected:
    void RegisterDataPairs() override;

private:
    void FillBatting(const GameLogic::InningsCard& innings);
    void FillBowling(const GameLogic::InningsCard& innings, const std::string& bowlingTeam);
    void ShowCard(bool bowling);
    void ReadModeAndGround();
    std::string TemperatureNote() const;

    engine::Ref<engine::GameObject> batsmanPanel_;
    engine::Ref<engine::GameObject> bowlerPanel_;
    engine::Ref<engine::GameObject> batsmanHolder_;
    engine::Ref<engine::GameObject> bowlerHolder_;
    engine::Ref<engine::GameObject> batsmanPrefab_;
    engine::Ref<engine::GameObject> bowlerPrefab_;
    std::optional<GameLogic::Scorecard> card_;
    GameConsts::GameMode mode_ = GameConsts::GameMode::None;
    std::string stadium_;
    float temperature_ = 0;
    bool groundKnown_ = false;
};

}  // namespace KVX20
