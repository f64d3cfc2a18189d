#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/player_enums.h"
#include "engine/core/ref.h"
#include "foundation/bus/game_consts.h"
#include "match/scoring/scorecard.h"
#include "screens/stats/score_texts.h"
#include "ui/ui_screen.h"
#include "ui/ui_types.h"

namespace engine {
class GameObject;
}

namespace KVX20 {

// One player of the batting side's eleven as the scoreboard lists him.
struct ScoreboardPlayer {
    int id = 0;
    std::string name;
    GameConsts::PlayerType type = GameConsts::PlayerType::None;
    float battingRating = 0;
};

// The scoreboard at the match's end (ScoreBoard, 31): the last innings' batting card and
// bowling card from the scoring's own card, with the match line, the sides' flags and the
// clock. The batting card lists the whole eleven with role icons and ratings: those who batted
// as the card has them, then those who did not, with empty cells. "BowlingCard" and
// "BattingCard" switch between the cards; "Continue" opens the game over.
//
// The layout names its parts: the panels "BatsmanPanel" and "BowlerPanel" (each with
// "CountryFlagImg" and "TimeText"); their row holders "BatsmanRecordsHolder" and
// "BowlerRecordsHolder", whose first child is the header row; the row templates "BatsmanPrefab"
// (image "TypeOfPlayer", texts "Name", "Rating", "Dismissal", "Runs") and "BowlerPrefab" (texts
// "BowlerName", "Overs", "Maidens", "Runs", "Wickets", "Economy", "Extras"); and the totals'
// texts of each card. Rows are made once and reused.
class ScoreBoardUI : public UIScreen<GameConsts::GameScreenID> {
public:
    // The role icons, set on the screen object.
    ScreenPicture batsmanSprite, bowlerSprite, keeperSprite, allrounderSprite;

    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::ui::Button* button) override;

    // The card the screen shows (its last innings), the mode and the ground, as the match ends.
    void SetMatch(GameLogic::Scorecard card, GameConsts::GameMode mode, std::string stadiumName,
                  float temperature);
    // The batting side's eleven in its list order; without it only the card's rows show.
    void SetBattingSide(int teamIndex, std::vector<ScoreboardPlayer> players);
    // Fills both cards from what was set; nothing without a card.
    void Fill();
    // The icon a role's row shows; null for no role.
    const ScreenPicture* RoleIcon(GameConsts::PlayerType type) const;
    bool ShowsBowlingCard() const;

protected:
    void RegisterDataPairs() override;

private:
    void FillBatting(const GameLogic::InningsCard& innings);
    void FillBowling(const GameLogic::InningsCard& innings, const std::string& bowlingTeam);
    void ShowCard(bool bowling);
    void ReadModeAndGround();
    // The batting side's eleven, from the data layer.
    void ReadBattingSide();
    void ShowFlag(engine::GameObject* panel, int teamIndex);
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
    int sideTeamIndex_ = -1;
    std::vector<ScoreboardPlayer> side_;
};

}  // namespace KVX20
