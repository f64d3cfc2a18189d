/*
 * Keeps the last innings of a finished match and writes it into two panels, a batting card and a
 * bowling card, of which ShowCard shows one at a time. Data arrives through bus handlers while the
 * match plays and ends, or directly through SetMatch and SetBattingSide; these only store it.
 * OnEnable then asks for what is still needed, and Fill turns the stored card, mode, ground and
 * eleven into texts, rows and flags. Storing must therefore come before Fill, since a value set
 * afterwards shows at the next Fill. Rows are kept under their holders and used again, so each
 * fill writes every cell and hides the rows left over.
 */
#include "screens/stats/score_board_ui.h"

#include <cstdio>
#include <utility>

#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/match_result.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "screens/common/team_flag_image.h"
#include "screens/stats/score_texts.h"
#include "ui/ui_events.h"

namespace KVX20 {

using GameConsts::GameScreenID;

// The lookups pass true to find inactive children too, as one of the panels is normally hidden. A
// part the layout lacks leaves its reference empty, and the fill methods test for that before they
// use it.
void ScoreBoardUI::Awake() {
    UIScreen<GameScreenID>::Awake();
    engine::GameObject* root = gameObject();
    batsmanPanel_ = engine::ui::FindChild(root, "BatsmanPanel", true);
    bowlerPanel_ = engine::ui::FindChild(root, "BowlerPanel", true);
    batsmanHolder_ = engine::ui::FindChild(root, "BatsmanRecordsHolder", true);
    bowlerHolder_ = engine::ui::FindChild(root, "BowlerRecordsHolder", true);
    batsmanPrefab_ = engine::ui::FindChild(root, "BatsmanPrefab", true);
    bowlerPrefab_ = engine::ui::FindChild(root, "BowlerPrefab", true);
}

void ScoreBoardUI::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    // The ground is read while the match plays too: its record may be gone by the match's end.
    AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::TeamSessionStarted),
                [this](const std::any&) { ReadModeAndGround(); });
    // The pointer form of any_cast gives null on another payload type instead of throwing, and the
    // dynamic_cast gives null for a result that is not a cricket one. In either case the card
    // already held stays. The card is stored by value, so the screen can fill itself later without
    // the event.
    AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::MatchCompleted), [this](const std::any& v) {
        const auto* e = std::any_cast<GameEvents::InGameEvents::MatchCompletedEvent>(&v);
        const auto* result =
            e != nullptr ? dynamic_cast<const GameLogic::CricketMatchCompleted*>(e->matchCompletedData.get())
                         : nullptr;
        if (result != nullptr) {
            card_ = result->scorecard;
        }
    });
}

// The order matters: mode, ground and batting side are asked for before Fill, which reads them.
// The clock is read once so that both panels show the same minute, and the screen opens on the
// batting card whichever card was showing before.
void ScoreBoardUI::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    ReadModeAndGround();
    ReadBattingSide();
    const std::string clock = ClockTextNow();
    SetTextUnder(batsmanPanel_.Get(), "TimeText", clock);
    SetTextUnder(bowlerPanel_.Get(), "TimeText", clock);
    ShowCard(false);
    Fill();
}

// Needs the card first, because the side to ask for is the team of its last innings. Without a
// card or an innings nothing is asked.
void ScoreBoardUI::ReadBattingSide() {
    if (!card_ || card_->innings.empty()) {
        return;
    }
    // The side's eleven as the match loaded them: the data layer's first eleven of its team.
    const int batting = card_->innings.back().teamIndex;
    // The team index is captured with the request, so the answer is filed under the team it was
    // asked for.
    Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamPlayersData(
        batting, true, [this, batting](const GameEvents::Data::TeamInfo::PlayerList* list) {
            // Without a list the earlier side stays stored; FillBatting ignores it unless its team
            // index matches the innings on show.
            if (list == nullptr) {
                return;
            }
            std::vector<ScoreboardPlayer> players;
            for (const Cricket::DataLayer::PlayerData* p : *list) {
                if (p != nullptr) {
                    // The fields are copied out, so the stored side holds no pointers into the
                    // data layer's list.
                    players.push_back({p->ID, p->PlayerName, p->Type, p->BattingRating});
                }
            }
            SetBattingSide(batting, std::move(players));
        }));
}

// Index and list are replaced together, because FillBatting trusts the list only while the index
// equals the innings' team. Nothing is redrawn here.
void ScoreBoardUI::SetBattingSide(int teamIndex, std::vector<ScoreboardPlayer> players) {
    sideTeamIndex_ = teamIndex;
    side_ = std::move(players);
}

// The pointer leads to a member of this screen, so it is valid as long as the screen is. Null
// tells FillBatting to hide the row's icon.
const ScreenPicture* ScoreBoardUI::RoleIcon(GameConsts::PlayerType type) const {
    switch (type) {
        case GameConsts::PlayerType::Batsman:
            return &batsmanSprite;
        case GameConsts::PlayerType::Bowler:
            return &bowlerSprite;
        case GameConsts::PlayerType::AllRounder:
            return &allrounderSprite;
        case GameConsts::PlayerType::WicketKeeper:
            return &keeperSprite;
        default:
            return nullptr;
    }
}

// The flag component is added on the first call and found again on later ones, so repeated fills
// do not stack components. A negative index, which Fill passes when no other side has an innings,
// leaves the picture as it is.
void ScoreBoardUI::ShowFlag(engine::GameObject* panel, int teamIndex) {
    engine::GameObject* go =
        panel != nullptr ? engine::ui::FindChild(panel, "CountryFlagImg", true) : nullptr;
    if (go == nullptr || teamIndex < 0) {
        return;
    }
    auto* flag = go->GetComponent<TeamFlagImage>();
    if (flag == nullptr) {
        flag = go->AddComponent<TeamFlagImage>();
    }
    GameEvents::Data::TeamInfo::GetFlagData ask;
    ask.teamIndex = teamIndex;
    ask.callBack = [flag](const Cricket::DataLayer::TeamFlagData* data) {
        if (data != nullptr) {
            flag->ShowFlag(data->flagSprite.sheetPath, data->flagSprite.spriteName);
        }
    };
    Utils::EventAsync(ask);
}

// Once a ground is known, from an answer or from SetMatch, neither mode nor ground is asked for
// again, so values already set are not overwritten. Until then each call repeats both requests.
void ScoreBoardUI::ReadModeAndGround() {
    if (groundKnown_) {
        return;
    }
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // The setting arrives as a plain number, so it is checked against the enumeration
            // before the cast; an undefined value keeps the mode held so far.
            if (!pairs.empty() && GameConsts::IsDefined<GameConsts::GameMode>(pairs[0].val)) {
                mode_ = static_cast<GameConsts::GameMode>(pairs[0].val);
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    Utils::EventAsync(
        GameEvents::MatchIntroDataEvent([this](std::shared_ptr<GameLogic::MatchIntroData> data) {
            if (data != nullptr) {
                stadium_ = data->stadiumName;
                temperature_ = data->stdiumLocationTemp;
                groundKnown_ = true;
            }
        }));
    // This test sees only an answer given during the call above. The log line does not stop the
    // screen: the match line is still written, with an empty ground name.
    if (!groundKnown_) {
        engine::Debug::Log("ScoreBoardUI : no match-intro record answered; the match line names no ground");
    }
}

// Marks the ground as known so that the read in OnEnable keeps these values. It only stores; Fill
// must follow for them to show.
void ScoreBoardUI::SetMatch(GameLogic::Scorecard card, GameConsts::GameMode mode, std::string stadiumName,
                            float temperature) {
    card_ = std::move(card);
    mode_ = mode;
    stadium_ = std::move(stadiumName);
    temperature_ = temperature;
    groundKnown_ = true;
}

// Answers from the panel's own active flag, so there is no second record of the shown card to keep
// in step with ShowCard.
bool ScoreBoardUI::ShowsBowlingCard() const {
    const engine::GameObject* panel = bowlerPanel_.Get();
    return panel != nullptr && panel->activeSelf();
}

// The two panels get opposite states, so one call both shows a card and hides the other. A missing
// panel is skipped.
void ScoreBoardUI::ShowCard(bool bowling) {
    if (engine::GameObject* p = batsmanPanel_.Get()) {
        p->SetActive(!bowling);
    }
    if (engine::GameObject* p = bowlerPanel_.Get()) {
        p->SetActive(bowling);
    }
}

// Buttons are told apart by their object's name, so renaming one in the layout disconnects it
// here. Other names get only the base class's handling.
void ScoreBoardUI::OnClick(engine::ui::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    const std::string& name = button->gameObject()->name();
    if (name == "BowlingCard") {
        ShowCard(true);
    } else if (name == "BattingCard") {
        ShowCard(false);
    } else if (name == "Continue") {
        Utils::EventAsync(GameEvents::UIScreenEvent(static_cast<int>(GameScreenID::GameOver),
                                                    GameEvents::UIScreenEventType::Switch));
    }
}

void ScoreBoardUI::Fill() {
    if (!card_ || card_->innings.empty()) {
        return;
    }
    const GameLogic::InningsCard& last = card_->innings.back();
    // The bowling side is the one of the other innings that is not the batting side.
    std::string bowlingTeam;
    int bowlingIndex = -1;
    // With innings of teams 0 and 1 in that order, the last is team 1's, so team 0 bowled. If one
    // side alone has an innings, the name stays empty and the index -1, which blanks the team name
    // and leaves the bowling flag alone.
    for (const GameLogic::InningsCard& other : card_->innings) {
        if (other.teamIndex != last.teamIndex) {
            bowlingTeam = other.team;
            bowlingIndex = other.teamIndex;
        }
    }
    // Both cards come from the same innings: its batting rows belong to the side named in it, its
    // bowling rows to the opponents, whose name therefore has to be passed along.
    FillBatting(last);
    FillBowling(last, bowlingTeam);
    ShowFlag(batsmanPanel_.Get(), last.teamIndex);
    ShowFlag(bowlerPanel_.Get(), bowlingIndex);
}

namespace {

// Rows under a holder whose first child is the header: row i is child i + 1, made from the
// template when missing.
engine::GameObject* Row(engine::GameObject* holder, engine::GameObject* prefab, std::size_t i) {
    // Rows have to be asked for in rising order from 0, as both fill methods do, so that a new row
    // lands at the position its index stands for. Row 0 is child 1, named for example
    // "BatsmanPrefab0".
    const auto& children = holder->transform()->children();
    if (i + 1 < children.size()) {
        return children[i + 1]->gameObject();
    }
    engine::GameObject* row = engine::Object::Instantiate(prefab, holder->transform(), false);
    row->SetName(prefab->name() + std::to_string(i));
    return row;
}

// Rows past the card's hide (a reused screen may have had more).
void HideRowsFrom(engine::GameObject* holder, std::size_t from) {
    // The argument is the number of rows in use. With 3 rows and 6 children, child 0 is the
    // header, children 1 to 3 stay, and 4 and 5 are hidden. They are not destroyed, so a longer
    // card can show them again.
    const auto& children = holder->transform()->children();
    for (std::size_t i = from + 1; i < children.size(); ++i) {
        children[i]->gameObject()->SetActive(false);
    }
}

// The leg byes' text has a different name in each panel, hence the parameter; the other names are
// common to both. The total reads as runs and wickets, such as "152/6".
void FillTotals(engine::GameObject* panel, const GameLogic::InningsCard& innings, const char* lbsName) {
    SetTextUnder(panel, "TotalRuns", std::to_string(innings.runs) + "/" + std::to_string(innings.wickets));
    // The extras are runs: a five-wide is five wides.
    SetTextUnder(panel, "noBalls", std::to_string(innings.extras.noBalls));
    SetTextUnder(panel, "wides", std::to_string(innings.extras.wides));
    SetTextUnder(panel, "byes", std::to_string(innings.extras.byes));
    SetTextUnder(panel, lbsName, std::to_string(innings.extras.legByes));
    SetTextUnder(panel, "TotalExtras", std::to_string(innings.extras.Total()));
    SetTextUnder(panel, "FallOfWickets", innings.FallOfWicketsText());
}

}  // namespace

std::string ScoreBoardUI::TemperatureNote() const {
    // A match-intro record without a temperature (the menu's stand-in stores the stadium's name
    // only) reads 0: no reading, rather than a frozen ground.
    return temperature_ != 0.0f ? TemperatureText(temperature_) : std::string();
}

// The texts above the rows are written before the holder and template are checked, so a layout
// without rows still shows the totals.
void ScoreBoardUI::FillBatting(const GameLogic::InningsCard& innings) {
    engine::GameObject* panel = batsmanPanel_.Get();
    if (panel == nullptr) {
        return;
    }
    SetTextUnder(panel, "TeamNameText", Upper(innings.team));
    SetTextUnder(panel, "MatchInfoText", MatchLineText(mode_, stadium_));
    SetTextUnder(panel, "TempText", TemperatureNote());
    SetTextUnder(panel, "TotalOversCount", GameLogic::OversText(innings.balls));
    SetTextUnder(panel, "NumRunRateText", EconomyText(innings.runs, innings.balls));
    FillTotals(panel, innings, "lbs");
    engine::GameObject* holder = batsmanHolder_.Get();
    engine::GameObject* prefab = batsmanPrefab_.Get();
    if (holder == nullptr || prefab == nullptr) {
        return;
    }
    // The eleven: those who batted as the card has them, then those who did not, in the side's
    // order; without the side's list, the card's rows alone.
    const bool sideKnown = sideTeamIndex_ == innings.teamIndex;
    // Gives null for every player while the stored side belongs to another team. The pointer leads
    // into side_, so it must not outlive a change of that list; here it is used within the same
    // call.
    const auto inSide = [&](int id) -> const ScoreboardPlayer* {
        for (const ScoreboardPlayer& p : side_) {
            if (sideKnown && p.id == id) {
                return &p;
            }
        }
        return nullptr;
    };
    std::size_t rows = 0;
    // Either pointer may be null: no player means no rating and no icon, no batting row means he
    // did not bat. Such cells are written as empty rather than skipped, because a reused row still
    // holds its former texts. The row counter rises with each call, so the calls' order is the
    // order on screen.
    const auto fill = [&](const std::string& name, const ScoreboardPlayer* player,
                          const GameLogic::BattingRow* b) {
        engine::GameObject* row = Row(holder, prefab, rows++);
        row->SetActive(true);
        SetTextUnder(row, "Name", name);
        SetTextUnder(row, "Rating", player != nullptr ? RatingText(player->battingRating) : std::string());
        SetTextUnder(row, "Dismissal",
                     b == nullptr ? std::string()
                     : b->IsOut() ? b->howOut
                                  : std::string("Not Out"));
        SetTextUnder(
            row, "Runs",
            b == nullptr ? std::string() : std::to_string(b->runs) + " (" + std::to_string(b->balls) + ")");
        if (engine::GameObject* icon = engine::ui::FindChild(row, "TypeOfPlayer", true)) {
            const ScreenPicture* picture = player != nullptr ? RoleIcon(player->type) : nullptr;
            // The icon is switched on as well as off, since the same row may have hidden it in an
            // earlier fill.
            icon->SetActive(picture != nullptr);
            if (auto* image = icon->GetComponent<engine::ui::Image>();
                image != nullptr && picture != nullptr) {
                image->SetSprite(picture->sprite);
                image->SetColor(picture->color);
            }
        }
    };
    for (const GameLogic::BattingRow& b : innings.batting) {
        fill(b.name, inSide(b.playerID), &b);
    }
    // With six of eleven in the batting rows, the first loop fills rows 0 to 5 and this one adds
    // the other five as rows 6 to 10. Matching goes by player id, so a name written differently
    // does not list a man twice.
    for (const ScoreboardPlayer& p : sideKnown ? side_ : std::vector<ScoreboardPlayer>{}) {
        bool batted = false;
        for (const GameLogic::BattingRow& b : innings.batting) {
            batted = batted || b.playerID == p.id;
        }
        if (!batted) {
            fill(p.name, &p, nullptr);
        }
    }
    HideRowsFrom(holder, rows);
}

// Takes the batting side's innings and lists its bowlers in the card's order, without cutting the
// list. Overs and economy are both worked out from the ball count, not from each other's text.
void ScoreBoardUI::FillBowling(const GameLogic::InningsCard& innings, const std::string& bowlingTeam) {
    engine::GameObject* panel = bowlerPanel_.Get();
    if (panel == nullptr) {
        return;
    }
    SetTextUnder(panel, "TeamName", Upper(bowlingTeam));
    SetTextUnder(panel, "MatchInfoText", MatchLineText(mode_, stadium_));
    SetTextUnder(panel, "TempText", TemperatureNote());
    SetTextUnder(panel, "TotalOvers", GameLogic::OversText(innings.balls) + "  Overs");
    FillTotals(panel, innings, "legByes");
    engine::GameObject* holder = bowlerHolder_.Get();
    engine::GameObject* prefab = bowlerPrefab_.Get();
    if (holder == nullptr || prefab == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < innings.bowling.size(); ++i) {
        const GameLogic::BowlingRow& b = innings.bowling[i];
        engine::GameObject* row = Row(holder, prefab, i);
        // Undoes the hiding that an earlier, shorter card may have left on this row.
        row->SetActive(true);
        SetTextUnder(row, "BowlerName", b.name);
        SetTextUnder(row, "Overs", GameLogic::OversText(b.balls));
        SetTextUnder(row, "Maidens", std::to_string(b.maidens));
        SetTextUnder(row, "Runs", std::to_string(b.runs));
        SetTextUnder(row, "Wickets", std::to_string(b.wickets));
        SetTextUnder(row, "Economy", EconomyText(b.runs, b.balls));
        SetTextUnder(row, "Extras", std::to_string(b.extras));
    }
    HideRowsFrom(holder, innings.bowling.size());
}

}  // namespace KVX20
