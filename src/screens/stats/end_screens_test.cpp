// The end screens over the real layout's nodes (content/data/UI Prefabs/InGameUI.json): the
// scoreboard of a fixture innings, the game over's top performers, and its claim against a
// ledger that pays each reward's name once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "data/records/store_data.h"
#include "data/records/store_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/match_result.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "platform_services/reward_video_ad.h"
#include "platform_services/share.h"
#include "screens/stats/game_over_ui.h"
#include "screens/stats/score_board_ui.h"
#include "screens/stats/score_texts.h"
#include "screens/stats/stats_screen_components.h"
#include "ui/ui_events.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_test_engine.h"

namespace {

using GameConsts::GameMode;
using GameLogic::BattingRow;
using GameLogic::BowlingRow;
using GameLogic::InningsCard;

// A file that cannot be opened gives an empty string and no error here. The path used below is
// relative, so the tests must run from the directory that holds "content".
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The defaults describe a batsman who is not out. WicketType::None is what later puts the star in
// his figures: 45 off 30 reads "45*(30)", and with a wicket type set "45(30)".
BattingRow Bat(const char* name, int runs, int balls,
               GameConsts::WicketType out = GameConsts::WicketType::None, const char* howOut = "not out") {
    BattingRow r;
    r.name = name;
    r.runs = runs;
    r.balls = balls;
    r.wicketType = out;
    r.howOut = howOut;
    return r;
}

// The second argument is balls, not overs: 10 balls are shown as 1.4 overs. The extras are runs
// charged to this bowler.
BowlingRow Bowl(const char* name, int balls, int runs, int wickets, int extras = 0) {
    BowlingRow r;
    r.name = name;
    r.balls = balls;
    r.runs = runs;
    r.wickets = wickets;
    r.extras = extras;
    return r;
}

// Two innings: Kestmark 52/2 off 12 balls, then Orinthia 30/3 off 12, with a five-wide (one ball
// that ran to the boundary as wides), a no-ball and two leg byes.
GameLogic::Scorecard FixtureCard() {
    InningsCard first;
    first.teamIndex = 1;
    first.team = "Kestmark";
    first.runs = 52;
    first.wickets = 2;
    first.balls = 12;
    first.batting = {Bat("A. Opener", 12, 8, GameConsts::WicketType::Bowled, "b C. Seam"),
                     Bat("B. Anchor", 45, 30),
                     Bat("C. Slogger", 12, 4, GameConsts::WicketType::Caught, "c D. Deep b C. Seam"),
                     Bat("D. Tail", 0, 0)};
    // An innings lists the bowlers of the other team: these two are Orinthia's, and they bat in
    // the second innings under the same names. The game over screen has to cross the innings for
    // the same reason.
    first.bowling = {Bowl("C. Seam", 6, 32, 2), Bowl("E. Spin", 6, 20, 0)};
    InningsCard second;
    second.teamIndex = 2;
    second.team = "Orinthia";
    second.runs = 30;
    second.wickets = 3;
    second.balls = 12;
    // Runs, not deliveries: 5 wides, 1 no-ball, 0, and 2 leg byes, 8 in total. The scoreboard test
    // checks these values cell by cell.
    second.extras = {5, 1, 0, 2};
    second.batting = {Bat("C. Seam", 10, 9, GameConsts::WicketType::LBW, "lbw b F. Quick"),
                      Bat("E. Spin", 7, 3)};
    // The same ids as C. Seam and E. Spin carry in the scoreboard test's eleven, where their
    // ratings and roles come from. Change them in both places together.
    second.batting[0].playerID = 21;
    second.batting[1].playerID = 22;
    // F. Quick's 6 extras are the 5 wides and the no-ball; the 2 leg byes are not charged to a
    // bowler.
    second.bowling = {Bowl("F. Quick", 10, 10, 2, 6), Bowl("G. Slow", 2, 12, 1)};
    // Each pair is the team's score and the balls bowled when the wicket fell. {12, 7} is the
    // second wicket at 12 after seven balls, shown as "2-12 (1.1 ov)".
    second.fallOfWickets = {{4, 3}, {12, 7}, {20, 10}};
    GameLogic::Scorecard card;
    card.innings = {first, second};
    return card;
}

// userWon says only whether the user was on the winning side; Kestmark wins by 52 - 30 = 22 runs
// either way. The default id makes repeated calls describe the same match, which the claim tests
// need for a restart.
std::shared_ptr<GameLogic::CricketMatchCompleted> FixtureResult(bool userWon, const std::string& id = "m-1") {
    auto r = std::make_shared<GameLogic::CricketMatchCompleted>();
    r->scorecard = FixtureCard();
    r->isUserWon = userWon;
    r->matchId = id;
    r->result.kind = GameLogic::MatchResult::Kind::Runs;
    r->result.winnerTeam = 1;
    r->result.winner = "Kestmark";
    r->result.margin = 22;
    return r;
}

// The two end screens of the real layout under a canvas, shown at once (no opening animation).
class EndScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that tests run side by side do not share stored
        // preferences.
        dir =
            std::filesystem::temp_directory_path() /
            ("cricket_stats_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted earlier run may have left; stale preferences would change what
        // the screens do.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        // The bus and the globals outlive a single test, so they are emptied before the
        // application is built.
        EventManager::Instance().Release();
        Globals::Reset();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Both registrations come before the first Make, since the layout's nodes carry these
        // component types.
        RegisterUILayoutComponents();
        KVX20::RegisterStatsScreenComponents();
        EventManager& bus = EventManager::Instance();
        // Answers from the settings map, which the tests change while they run: ShowGameOver
        // writes the game mode into it, and a test reads back what the main menu button stored.
        listening += ui_test::AnswerSettings(settings);
        // Quick play pays 150 coins; the exhibition pays nothing here.
        listening += bus.Subscribe<GameEvents::RewardDataEvent>([](GameEvents::RewardDataEvent& e) {
            RewardValData reward;
            if (e.gameMode == GameMode::QuickPlay) {
                reward.rewardValData[GameConsts::RewardType::SoftCurrency] = 150;
            }
            // Called for each mode. In an exhibition the reward is empty, which is different from
            // getting no answer.
            e.callback(reward, e.gameMode);
        });
        // A ledger that pays each reward's name once, as the coin ledger does across restarts.
        listening +=
            bus.Subscribe<GameEvents::UserProfileRewardEvent>([this](GameEvents::UserProfileRewardEvent& e) {
                // insert reports true only for a name not seen before, so a repeated name adds
                // nothing to the balance and is answered with AlreadyPaid. Two payments for one
                // match therefore need two different names.
                const bool fresh = paidIds.insert(e.matchId).second;
                if (fresh) {
                    balance += e.rewardData.rewardValData[GameConsts::RewardType::SoftCurrency];
                }
                if (e.callback) {
                    e.callback(fresh ? GameEvents::GrantResult::Granted
                                     : GameEvents::GrantResult::AlreadyPaid);
                }
            });
        // The stadium and the temperature that the scoreboard test expects to read back in its
        // match line and as "29.7 C".
        listening += bus.Subscribe<GameEvents::MatchIntroDataEvent>([](GameEvents::MatchIntroDataEvent& e) {
            auto data = std::make_shared<GameLogic::MatchIntroData>();
            data->stadiumName = "Harbrook Stadium, Mumbai";
            data->stdiumLocationTemp = 29.7f;
            if (e.callback) {
                e.callback(data);
            }
        });
        // Only notes the requested screen id; the tests compare the list to see that a button
        // asked for the right screen.
        listening += bus.Subscribe<GameEvents::UIScreenEvent>(
            [this](GameEvents::UIScreenEvent& e) { switchedTo.push_back(e.screenID); });
        videos.Initialize();
        PlatformServices::SetSharing(&share);
    }
    void TearDown() override {
        // The service holds a pointer to the fixture's own share object, so it is cleared before
        // that object goes away.
        PlatformServices::SetSharing(nullptr);
        videos.Release();
        // The screens are destroyed while the application, the bus and the answering subscriptions
        // still exist, as they may use them on the way out.
        for (engine::GameObject* ui : made) {
            engine::Object::DestroyImmediate(ui);
        }
        listening.Reset();
        app.reset();
        Globals::Reset();
        EventManager::Instance().Release();
        // Points the preferences away from the directory before it is deleted.
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }

    // The layout's node `name`, made and shown.
    engine::GameObject* Make(const char* name) {
        // Builds a small layout text with a canvas and only the wanted child of the real one. The
        // test thus runs on the real nodes without making the other screens.
        const engine::json::Value real =
            engine::json::Parse(ReadFile("content/data/UI Prefabs/InGameUI.json"));
        std::string text =
            R"({"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas"}], "children": [)";
        for (const engine::json::Value& child : real["children"].Items()) {
            const std::string* n = child["name"].TryString();
            if (n != nullptr && *n == name) {
                std::string node = engine::json::Dump(child);
                // The setting is inserted in front of the first "screenID" key, and so lands in
                // the same component's object. The node must contain that key: with none found,
                // insert throws out_of_range. It must also be the only child of its name, because
                // two copies would be joined without a comma and the text would not parse.
                const std::size_t at = node.find("\"screenID\"");
                node.insert(at, "\"requireAnimations\": false, ");
                text += node;
            }
        }
        text += "]}";
        std::string error;
        auto layout = engine::ui::LayoutAsset::Parse(text, &error);
        EXPECT_TRUE(layout.has_value()) << error;
        engine::GameObject* ui = layout->Instantiate(nullptr);
        // The root is kept, not the screen, so destroying it takes the canvas and everything under
        // it along.
        made.push_back(ui);
        engine::GameObject* screen = engine::ui::FindChild(ui, name, true);
        return screen;
    }
    // The bus is updated after each single frame, so events queued in one frame are delivered
    // before the next. Running n frames first and updating once would change that order.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->RunFrames(1, 1.0f / 60.0f);
            EventManager::Instance().Update();
        }
    }
    // Tries for up to ten frames, because a button may refuse a click at first. After a click that
    // was taken, two more frames let its effects run. The result is false when the button is
    // missing or refused all ten tries, so a test can also use it on a button that should be dead.
    bool Press(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr) {
            return false;
        }
        for (int i = 0; i < 10; ++i) {
            if (button->Click()) {
                Frames(2);
                return true;
            }
            Frames(1);
        }
        return false;
    }
    // A missing button also counts as not interactable, so a mistyped name would satisfy an
    // EXPECT_FALSE.
    static bool Interactable(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        return button != nullptr && button->interactable();
    }
    // Asks for activity in the whole hierarchy: a node that is itself active under a hidden panel
    // is not shown. A missing node gives false as well.
    static bool Shown(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        return go != nullptr && go->activeInHierarchy();
    }
    // The texts of the active rows under `holder`, skipping its header.
    static std::vector<std::string> Rows(engine::GameObject* holder, const std::vector<const char*>& cells) {
        std::vector<std::string> rows;
        const auto& children = holder->transform()->children();
        // Starts at 1 because child 0 is the header; a holder without children gives an empty
        // list.
        for (std::size_t i = 1; i < children.size(); ++i) {
            engine::GameObject* row = children[i]->gameObject();
            // Inactive rows are spare ones kept from a longer card, and must not be compared.
            if (!row->activeSelf()) {
                continue;
            }
            std::string line;
            for (const char* c : cells) {
                // Empty cells keep their separators, so columns cannot slip: a player with a name
                // and a rating but no dismissal or runs gives "I. Bat | 78 % |  | ". This needs
                // the first cell to be filled, since the separator is left out while the line is
                // still empty.
                line += (line.empty() ? "" : " | ") + KVX20::TextUnder(row, c);
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Makes a new screen on each call and leaves earlier ones alive in made. The mode and the
    // result are in place before SetActive, so the screen finds them when it opens; the three
    // frames let it settle.
    KVX20::GameOverUI* ShowGameOver(GameMode mode, std::shared_ptr<GameLogic::CricketMatchCompleted> result) {
        settings[static_cast<int>(GameConsts::GameSettingType::GameMode)] = static_cast<int>(mode);
        engine::GameObject* screen = Make("GameOver");
        auto* ui = screen->GetComponent<KVX20::GameOverUI>();
        ui->SetResult(std::move(result));
        screen->SetActive(true);
        Frames(3);
        return ui;
    }

    // Stands for a share the user completed: it keeps the text and reports success inside the
    // call, so no frames are needed before the screen learns of it.
    struct CompletingShare : PlatformServices::IShare {
        void Share(const std::string& text, std::function<void(bool)> done) override {
            shared.push_back(text);
            done(true);
        }
        std::vector<std::string> shared;
    };

    std::filesystem::path dir;
    // Collects log lines for the whole test. Several tests end by checking that none reached
    // Warning, which covers each screen they opened.
    engine::CapturingLogSink log;
    std::unique_ptr<engine::Application> app;
    EventManager::Subscriptions listening;
    std::map<int, int> settings;
    std::set<std::string> paidIds;
    int balance = 0;
    std::vector<int> switchedTo;
    std::vector<engine::GameObject*> made;
    // The tests wait three frames after pressing a video button and then expect its reward to have
    // arrived.
    RewardVideoAdController videos{std::make_unique<LocalRewardVideoAdLayer>(true)};
    CompletingShare share;
};

TEST(ScoreTexts, FiguresEconomyAndTheMatchLine) {
    // The star marks a batsman who is not out; the same runs and balls with a dismissal lose it.
    EXPECT_EQ(KVX20::BatsmanFiguresText(Bat("x", 45, 30)), "45*(30)");
    EXPECT_EQ(KVX20::BatsmanFiguresText(Bat("x", 45, 30, GameConsts::WicketType::Caught)), "45(30)");
    EXPECT_EQ(KVX20::BowlerFiguresText(Bowl("x", 24, 32, 2)), "32-2");
    // The rate is runs * 6 / balls: 25 off 20 gives 7.50 and 9 off 4 gives 13.50. A bowler without
    // a ball gets "0.00", so that case must not reach the division.
    struct Economy {
        int runs, balls;
        const char* text;
    };
    // By balls: 10 off 1.4 overs is 6.00, not 10 / 1.
    for (const Economy& e : {Economy{10, 10, "6.00"}, Economy{7, 6, "7.00"}, Economy{25, 20, "7.50"},
                             Economy{0, 0, "0.00"}, Economy{9, 4, "13.50"}}) {
        EXPECT_EQ(KVX20::EconomyText(e.runs, e.balls), e.text) << e.runs << " off " << e.balls;
    }
    EXPECT_EQ(KVX20::MatchLineText(GameMode::QuickPlay, "Harbrook Stadium"),
              "QUICKPLAY MATCH AT HARBROOK STADIUM CRICKET GROUND");
    // The mode appears in the text exactly as the enumerator is spelled, in capitals, so
    // correcting the name of one would change the other.
    EXPECT_EQ(KVX20::MatchLineText(GameMode::Exibition, "Oval"), "EXIBITION MATCH AT OVAL CRICKET GROUND");
    struct Clock {
        int hour, minute;
        const char* text;
    };
    // "h:mm tt": twelve for the hours 0 and 12, no leading zero on the hour.
    for (const Clock& c : {Clock{15, 5, "3:05 PM"}, Clock{0, 7, "12:07 AM"}, Clock{12, 30, "12:30 PM"},
                           Clock{9, 0, "9:00 AM"}, Clock{23, 59, "11:59 PM"}}) {
        EXPECT_EQ(KVX20::ClockText(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
    }
    // A whole rating is written without decimals, a fractional one keeps its part.
    EXPECT_EQ(KVX20::RatingText(78.0f), "78 %");
    EXPECT_EQ(KVX20::RatingText(62.5f), "62.5 %");
}

TEST(ScoreTexts, TopPerformersByRunsThenStrikeRateAndByWicketsThenEconomy) {
    InningsCard innings;
    // "fast" and "slow" tie on 20 runs: 20 off 10 is a strike rate of 200, 20 off 30 about 67, so
    // "fast" comes first. "none" is fourth of four and falls outside the three asked for.
    innings.batting = {Bat("slow", 20, 30), Bat("none", 0, 0), Bat("fast", 20, 10), Bat("most", 31, 40)};
    // "best" leads with two wickets although his economy of 40.00 is the worst. Between the two
    // with one wicket, 10 off 12 balls (5.00) beats 30 off 12 (15.00).
    innings.bowling = {Bowl("dear", 12, 30, 1), Bowl("cheap", 12, 10, 1), Bowl("best", 6, 40, 2)};
    std::vector<std::string> bats;
    for (const BattingRow& b : KVX20::TopBatsmen(innings, 3)) {
        bats.push_back(b.name);
    }
    EXPECT_EQ(bats, (std::vector<std::string>{"most", "fast", "slow"}));
    std::vector<std::string> bowls;
    // Asks for five where only three bowled; the list is then simply shorter.
    for (const BowlingRow& b : KVX20::TopBowlers(innings, 5)) {
        bowls.push_back(b.name);
    }
    EXPECT_EQ(bowls, (std::vector<std::string>{"best", "cheap", "dear"}));
}

TEST_F(EndScreens, TheScoreboardShowsTheLastInningsCardsWithExtrasInRunsAndContinueOpensTheGameOver) {
    settings[static_cast<int>(GameConsts::GameSettingType::GameMode)] = static_cast<int>(GameMode::QuickPlay);
    // Orinthia's eleven as the data layer holds it (four of them here): two batted, two did not.
    using Cricket::DataLayer::PlayerData;
    const auto player = [](int id, const char* name, GameConsts::PlayerType type, float rating) {
        PlayerData p;
        p.ID = id;
        p.PlayerName = name;
        p.Type = type;
        p.BattingRating = rating;
        return p;
    };
    // Deliberately not in batting order. C. Seam and E. Spin must appear first because the card
    // has them, and then I. Bat and H. Keeper in the order of this list.
    const std::vector<PlayerData> eleven = {player(24, "I. Bat", GameConsts::PlayerType::Batsman, 78),
                                            player(21, "C. Seam", GameConsts::PlayerType::Bowler, 40),
                                            player(23, "H. Keeper", GameConsts::PlayerType::WicketKeeper, 55),
                                            player(22, "E. Spin", GameConsts::PlayerType::AllRounder, 62.5f)};
    std::vector<int> flagsAsked;
    listening += EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::GetTeamPlayersData>(
        [&eleven](GameEvents::Data::TeamInfo::GetTeamPlayersData& e) {
            GameEvents::Data::TeamInfo::PlayerList list;
            for (const PlayerData& p : eleven) {
                list.push_back(&p);
            }
            // Answers only for the batting side's eleven; a request for another team or for a full
            // squad gets no callback, and its ratings would be missing from the rows.
            if (e.teamIndex == 2 && e.onlyElevenPlayers) {
                e.callBack(&list);
            }
        });
    listening += EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::GetFlagData>(
        [&flagsAsked](GameEvents::Data::TeamInfo::GetFlagData& e) { flagsAsked.push_back(e.teamIndex); });
    engine::GameObject* screen = Make("ScoreBoard");
    auto* board = screen->GetComponent<KVX20::ScoreBoardUI>();
    ASSERT_NE(board, nullptr);
    // The result as the match's UI controller pushes it.
    GameEvents::InGameEvents::MatchCompletedEvent done(FixtureResult(true));
    // Hands the result to the board through its own data pair, wrapped in std::any as a
    // MatchCompletedEvent. This happens before the screen is activated, so the first fill already
    // has the card.
    for (const UIDataPairDelegate& pair : board->GetDataPairs()) {
        if (pair.key == static_cast<int>(GameConsts::InGameDataPairKeys::MatchCompleted)) {
            pair.action(std::any(done));
        }
    }
    screen->SetActive(true);
    Frames(3);
    engine::GameObject* batting = engine::ui::FindChild(screen, "BatsmanPanel", true);
    ASSERT_TRUE(Shown(screen, "BatsmanPanel"));
    EXPECT_FALSE(Shown(screen, "BowlerPanel"));
    // The board shows the last innings, so the batting side is Orinthia, with the name in
    // capitals.
    EXPECT_EQ(KVX20::TextUnder(batting, "TeamNameText"), "ORINTHIA");
    EXPECT_EQ(KVX20::TextUnder(batting, "MatchInfoText"),
              "QUICKPLAY MATCH AT HARBROOK STADIUM, MUMBAI CRICKET GROUND");
    EXPECT_EQ(KVX20::TextUnder(batting, "TempText"), "29.7 C");
    EXPECT_EQ(KVX20::TextUnder(batting, "TotalRuns"), "30/3");
    // 12 balls are two full overs and no odd ball, hence "2.0".
    EXPECT_EQ(KVX20::TextUnder(batting, "TotalOversCount"), "2.0");
    // The five-wide is five runs of wides: the extras are 5 + 1 + 0 + 2 runs, not ball counts.
    EXPECT_EQ(KVX20::TextUnder(batting, "wides"), "5");
    EXPECT_EQ(KVX20::TextUnder(batting, "noBalls"), "1");
    EXPECT_EQ(KVX20::TextUnder(batting, "lbs"), "2");
    EXPECT_EQ(KVX20::TextUnder(batting, "TotalExtras"), "8");
    EXPECT_EQ(KVX20::TextUnder(batting, "FallOfWickets"), "1-4 (0.3 ov), 2-12 (1.1 ov), 3-20 (1.4 ov)");
    // Those who batted as the card has them, then the rest of the eleven with empty cells; each
    // with his rating.
    engine::GameObject* battingRows = engine::ui::FindChild(batting, "BatsmanRecordsHolder", true);
    EXPECT_EQ(Rows(battingRows, {"Name", "Rating", "Dismissal", "Runs"}),
              (std::vector<std::string>{"C. Seam | 40 % | lbw b F. Quick | 10 (9)",
                                        "E. Spin | 62.5 % | Not Out | 7 (3)", "I. Bat | 78 % |  | ",
                                        "H. Keeper | 55 % |  | "}));
    // Each row's icon is its role's picture, as the layout names them.
    std::vector<std::string> icons;
    // Skips the header as Rows does. An icon that is missing or hidden adds nothing, so the list
    // comes out short and the comparison fails.
    for (std::size_t i = 1; i < battingRows->transform()->children().size(); ++i) {
        engine::GameObject* icon = engine::ui::FindChild(
            battingRows->transform()->children()[i]->gameObject(), "TypeOfPlayer", true);
        auto* image = icon != nullptr ? icon->GetComponent<engine::ui::Image>() : nullptr;
        if (image != nullptr && icon->activeInHierarchy()) {
            icons.push_back(image->sprite());
        }
    }
    EXPECT_EQ(icons,
              (std::vector<std::string>{"role_bowler", "role_allrounder", "role_batsman", "role_keeper"}));
    // Each card asks for its side's flag: the batting card Orinthia's, the bowling card Kestmark's.
    EXPECT_EQ(flagsAsked, (std::vector<int>{2, 1}));
    // The clock reads like 3:05 PM on both cards.
    for (const char* card : {"BatsmanPanel", "BowlerPanel"}) {
        // The time is the real one, so only its form is checked. The shortest is seven characters,
        // as in "3:05 PM", and the colon stands six from the end (":05 PM") whether the hour has
        // one digit or two.
        const std::string clock = KVX20::TextUnder(engine::ui::FindChild(screen, card, true), "TimeText");
        EXPECT_TRUE(clock.size() >= 7 && (clock.ends_with(" AM") || clock.ends_with(" PM")) &&
                    clock[clock.size() - 6] == ':')
            << card << ": " << clock;
    }

    ASSERT_TRUE(Press(screen, "BowlingCard"));
    EXPECT_TRUE(board->ShowsBowlingCard());
    engine::GameObject* bowling = engine::ui::FindChild(screen, "BowlerPanel", true);
    EXPECT_FALSE(Shown(screen, "BatsmanPanel"));
    // The bowling card of the same innings names the fielding side, Kestmark, while the extras are
    // the same 8 as on the batting card.
    EXPECT_EQ(KVX20::TextUnder(bowling, "TeamName"), "KESTMARK");
    // The rows below turn balls into overs and rates: G. Slow's 2 balls are 0.2 overs, and 12 * 6
    // / 2 is an economy of 36.00.
    EXPECT_EQ(KVX20::TextUnder(bowling, "TotalOvers"), "2.0  Overs");
    EXPECT_EQ(KVX20::TextUnder(bowling, "legByes"), "2");
    EXPECT_EQ(KVX20::TextUnder(bowling, "TotalExtras"), "8");
    // 10 off 1.4 overs is 6.00 an over; his extras are his wides and no-ball in runs.
    EXPECT_EQ(Rows(engine::ui::FindChild(bowling, "BowlerRecordsHolder", true),
                   {"BowlerName", "Overs", "Maidens", "Runs", "Wickets", "Economy", "Extras"}),
              (std::vector<std::string>{"F. Quick | 1.4 | 0 | 10 | 2 | 6.00 | 6",
                                        "G. Slow | 0.2 | 0 | 12 | 1 | 36.00 | 0"}));
    ASSERT_TRUE(Press(screen, "BattingCard"));
    EXPECT_FALSE(board->ShowsBowlingCard());

    // Shown again for a shorter card, the rows are reused and the spare ones hidden.
    GameLogic::Scorecard shorter = FixtureCard();
    // Only C. Seam is left on the card. The eleven set below must shrink to him too, otherwise the
    // players who did not bat would still get rows.
    shorter.innings.back().batting.resize(1);
    board->SetMatch(shorter, GameMode::QuickPlay, "Harbrook Stadium, Mumbai", 29.7f);
    board->SetBattingSide(2, {{21, "C. Seam", GameConsts::PlayerType::Bowler, 40}});
    // Called by hand because the screen is already open. Four rows exist from the first filling;
    // one is used again and Rows skips the three hidden ones.
    board->Fill();
    EXPECT_EQ(Rows(engine::ui::FindChild(batting, "BatsmanRecordsHolder", true), {"Name"}),
              (std::vector<std::string>{"C. Seam"}));

    ASSERT_TRUE(Press(screen, "Continue"));
    EXPECT_EQ(switchedTo, (std::vector<int>{static_cast<int>(GameConsts::GameScreenID::GameOver)}));
    // The log holds the whole test, so this also covers opening the board and switching between
    // its cards.
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }
}

TEST_F(EndScreens, TheGameOverListsEachSidesBestThreeAndTheResult) {
    KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(true));
    engine::GameObject* screen = ui->gameObject();
    EXPECT_TRUE(Shown(screen, "Success"));
    EXPECT_FALSE(Shown(screen, "Failure"));
    EXPECT_FALSE(Shown(screen, "Next"));
    EXPECT_EQ(KVX20::TextUnder(screen, "CompletedText"), "You won the match");
    EXPECT_EQ(KVX20::TextUnder(screen, "ResultText"), "Kestmark won by 22 runs");
    // The amount is the 150 that the fixture answers for a quick play.
    EXPECT_EQ(KVX20::TextUnder(screen, "ClaimText"), "Claim 150");
    // Unlike Rows, this takes each child, with no header to skip and no check for hidden ones, so
    // a leftover record would show up in the comparison.
    auto records = [](engine::GameObject* panel, const char* parent) {
        std::vector<std::string> rows;
        engine::GameObject* p = engine::ui::FindChild(panel, parent, true);
        for (engine::Transform* t : p->transform()->children()) {
            rows.push_back(KVX20::TextUnder(t->gameObject(), "Name") + " " +
                           KVX20::TextUnder(t->gameObject(), "Score"));
        }
        return rows;
    };
    engine::GameObject* winners = engine::ui::FindChild(screen, "WinningTeam", true);
    engine::GameObject* losers = engine::ui::FindChild(screen, "LosingTeam", true);
    EXPECT_EQ(KVX20::TextUnder(winners, "TeamName"), "KESTMARK");
    // recordsCount 3 of four batsmen; the winners' bowlers bowled the other innings.
    EXPECT_EQ(records(winners, "BatsmanRecordsParent"),
              (std::vector<std::string>{"B. Anchor 45*(30)", "C. Slogger 12(4)", "A. Opener 12(8)"}));
    // These two come from the second innings, where Kestmark was in the field. F. Quick leads on
    // wickets, 2 against 1.
    EXPECT_EQ(records(winners, "BowlerRecordsParent"),
              (std::vector<std::string>{"F. Quick 10-2", "G. Slow 12-1"}));
    EXPECT_EQ(KVX20::TextUnder(losers, "TeamName"), "ORINTHIA");
    // Only two of Orinthia batted, so the list is shorter than three and is not padded.
    EXPECT_EQ(records(losers, "BatsmanRecordsParent"),
              (std::vector<std::string>{"C. Seam 10(9)", "E. Spin 7*(3)"}));
    EXPECT_EQ(records(losers, "BowlerRecordsParent"),
              (std::vector<std::string>{"C. Seam 32-2", "E. Spin 20-0"}));
}

TEST_F(EndScreens, AnExhibitionShowsItsResultWithAnEmptyRewardRowAndNoErrorLine) {
    KVX20::GameOverUI* ui = ShowGameOver(GameMode::Exibition, FixtureResult(false));
    engine::GameObject* screen = ui->gameObject();
    EXPECT_TRUE(Shown(screen, "Failure"));
    EXPECT_EQ(KVX20::TextUnder(screen, "LostText"), "You lost the match");
    EXPECT_FALSE(Shown(screen, "RewardRow"));
    EXPECT_TRUE(Shown(screen, "MainMenu"));
    // Called directly because the row with the claim button is hidden. Even so, an exhibition must
    // add nothing to the balance.
    ui->ClaimCoins();
    EXPECT_EQ(balance, 0);
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }
}

// Each order of claims, videos, shares and restarts pays the reward once, or twice once doubled;
// never more.
TEST_F(EndScreens, ClaimVideoAndShareOrdersPayOnceOrTwiceNeverMore) {
    // The steps run from left to right on one match. "CVC" pays 150, then the doubling makes a
    // second 150 claimable. "CRC" stays at 150 because the new screen claims under a name already
    // paid. After a defeat the video does not double ("VC" pays 150) but sharing does ("SC" pays
    // 300). "L" and "VL" show that leaving the scene pays what was not yet claimed.
    struct Case {
        const char* steps;  // C claim, V video, S share, R restart (a new screen for the same match), L leave
        bool won;
        int paid;
    };
    const Case cases[] = {
        {"C", true, 150},     {"CC", true, 150},     {"VC", true, 300},  {"CVC", true, 300},
        {"VCVSC", true, 300}, {"CVCRVC", true, 300}, {"CRC", true, 150}, {"SC", false, 300},
        {"VC", false, 150},   {"L", true, 150},      {"VL", true, 300},  {"CVRSC", true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.steps) + (c.won ? " won" : " lost"));
        // The cases share one match id, so without emptying the ledger the second case would find
        // its reward already paid.
        paidIds.clear();
        balance = 0;
        KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(c.won));
        for (const char* s = c.steps; *s != '\0'; ++s) {
            // Looked up at each step, because a restart replaces ui with a new screen.
            engine::GameObject* screen = ui->gameObject();
            switch (*s) {
                case 'C':
                    // The result is ignored on purpose: in "CC" the second press is meant to find
                    // a button that no longer takes it. What counts is the balance at the end.
                    Press(screen, "Claim");
                    break;
                case 'V':
                    // Once doubled the button takes no press.
                    Press(screen, "WatchVideo");
                    Frames(3);
                    break;
                case 'S':
                    // Sharing may not be on offer at this point of a case, so the text is checked
                    // only when the press was taken.
                    if (Press(screen, "FBShare")) {
                        // What goes out is the result the screen shows.
                        ASSERT_FALSE(share.shared.empty());
                        EXPECT_EQ(share.shared.back(), KVX20::TextUnder(screen, "ResultText"));
                        EXPECT_FALSE(share.shared.back().empty());
                    }
                    break;
                case 'R':
                    // The same match id again, as after a restart. The ledger is not cleared, so
                    // it remembers what the first screen was paid.
                    ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(c.won));
                    break;
                case 'L':
                    // Sent synchronously, so the open screen has heard about the scene change
                    // before the two frames run.
                    Utils::EventSync(GameEvents::LoadSceneEvent("Menu", true));
                    Frames(2);
                    break;
            }
        }
        EXPECT_EQ(balance, c.paid);
        // Destroys the restarted screens' predecessors too; one left alive would hear the next
        // case's scene load. Clearing the list afterwards keeps TearDown from destroying them a
        // second time.
        for (engine::GameObject* made_ : made) {
            engine::Object::DestroyImmediate(made_);
        }
        made.clear();
        Frames(1);
    }
}

TEST_F(EndScreens, ClaimingDisablesTheButtonAndNamesThePaidAmountAndMainMenuLinksTheCoinRewards) {
    KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(true));
    engine::GameObject* screen = ui->gameObject();
    ASSERT_TRUE(Press(screen, "WatchVideo"));
    Frames(3);
    // 2 * 150: the video raises the amount on the button before anything is paid.
    EXPECT_EQ(KVX20::TextUnder(screen, "ClaimText"), "Claim 300");
    // Video and share give the same doubling, so using one switches both off.
    EXPECT_FALSE(Interactable(screen, "WatchVideo"));
    EXPECT_FALSE(Interactable(screen, "FBShare"));
    ASSERT_TRUE(Press(screen, "Claim"));
    EXPECT_EQ(KVX20::TextUnder(screen, "ClaimText"), "Claimed 300");
    EXPECT_FALSE(Interactable(screen, "Claim"));
    ASSERT_TRUE(Press(screen, "MainMenu"));
    // The main menu button leaves the coin rewards screen in the settings, as the screen the menu
    // should open directly.
    EXPECT_EQ(settings[static_cast<int>(GameConsts::GameSettingType::GoToMenuUIScreenDirectly)],
              static_cast<int>(GameConsts::MenuScreenID::CoinRewards));
    // Destroyed, the screen no longer hears the scene loads.
    engine::Object::DestroyImmediate(made.back());
    // Already destroyed, so it is taken off the list that TearDown goes through.
    made.pop_back();
    Frames(1);
    // The question is about the whole bus, so this check works only while nothing else in the
    // fixture listens for scene loads.
    EXPECT_FALSE(EventManager::Instance().HasListeners<GameEvents::LoadSceneEvent>());
}

}  // namespace

// After a won quick play an even count of victories opens the rating prompt while "DontAskAgain"
// is 0; its stars fill up to the one pressed, and "Confirm" thanks for a low rating or would go
// to the store for three stars or more, and never asks again.
TEST_F(EndScreens, TheRatingPromptOpensOnEvenVictoriesAndItsConfirmNeverAsksAgain) {
    std::vector<int> victories;
    listening += EventManager::Instance().Subscribe<GameEvents::GetUserStatsGameModeEvent>(
        [&victories](GameEvents::GetUserStatsGameModeEvent& e) {
            // Answers only the request for key 1 across all modes (an empty mode name); others get
            // no callback. The vector is held by reference, so each case below sets the answer by
            // assigning to it.
            if (e.keyIndex == 1 && e.gameMode.empty()) {
                e.callback(victories);
            }
        });
    // The prompt goes by the sum of the list: {1, 1} makes 2 and opens it, {2, 1} makes 3 and does
    // not. Zero counts as even. The last two cases have an even sum but are held back by the
    // stored answer and by the defeat.
    struct Case {
        std::vector<int> victories;
        int dontAskAgain;
        bool won;
        bool opens;
    };
    for (const Case& c :
         {Case{{1, 1}, 0, true, true}, Case{{4}, 0, true, true}, Case{{0}, 0, true, true},
          Case{{2, 1}, 0, true, false}, Case{{2}, 1, true, false}, Case{{2}, 0, false, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.victories) + " dontAsk " + std::to_string(c.dontAskAgain) +
                     (c.won ? " won" : " lost"));
        victories = c.victories;
        // Written before the screen is shown, because the prompt's state is read directly after it
        // has opened.
        engine::Prefs::Default().SetInt(KVX20::GameOverUI::kAppRateKey, c.dontAskAgain);
        KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(c.won));
        EXPECT_EQ(ui->AppRateShown(), c.opens);
        EXPECT_EQ(Shown(ui->gameObject(), "appRate"), c.opens);
    }

    // Stars are counted from 0, so star 2 is the third one and the lowest that leads to the store;
    // star 1, two stars, still gets the thanks.
    struct Rating {
        int star;
        const char* logged;
    };
    for (const Rating& r :
         {Rating{0, "<color=red>Thank You For Your Feedback</color>"},
          Rating{1, "<color=red>Thank You For Your Feedback</color>"},
          Rating{2, "<color=red>Go to App Store</color>"}, Rating{4, "<color=red>Go to App Store</color>"}}) {
        SCOPED_TRACE("star " + std::to_string(r.star));
        victories = {2};
        engine::Prefs::Default().SetInt(KVX20::GameOverUI::kAppRateKey, 0);
        KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(true));
        engine::GameObject* screen = ui->gameObject();
        ASSERT_TRUE(ui->AppRateShown());
        EXPECT_FALSE(Shown(screen, "Confirm")) << "no star pressed yet";
        ASSERT_TRUE(Press(screen, ("Str_" + std::to_string(r.star)).c_str()));
        EXPECT_EQ(ui->current_Star, r.star);
        // The stars up to the pressed one are full: for star 2 these are 0, 1 and 2, while 3 and 4
        // stay empty.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* star = engine::ui::FindChild(screen, "Str_" + std::to_string(i), true);
            EXPECT_EQ(star->GetComponent<engine::ui::Image>()->sprite(),
                      i <= r.star ? "star_full" : "star_empty")
                << i;
        }
        ASSERT_TRUE(Shown(screen, "Confirm"));
        // Only lines written after this point count. Two of the ratings log the same text, so
        // searching the whole log could find the line of an earlier round.
        const std::size_t before = log.Lines().size();
        ASSERT_TRUE(Press(screen, "Confirm"));
        bool logged = false;
        for (std::size_t i = before; i < log.Lines().size(); ++i) {
            logged = logged || log.Lines()[i].message == r.logged;
        }
        EXPECT_TRUE(logged) << r.logged;
        EXPECT_FALSE(ui->AppRateShown());
        // Stored after a low rating as well as after a high one.
        EXPECT_EQ(engine::Prefs::Default().GetInt(KVX20::GameOverUI::kAppRateKey, 0), 1);
    }
    // "RateLater" only hides it; "Dont_Ask" also says never again.
    for (const auto& [button, dontAsk] : {std::pair{"RateLater", 0}, std::pair{"Dont_Ask", 1}}) {
        // The rounds before this left the stored answer at 1, so an even count and a 0 are both
        // needed to make the prompt open again.
        victories = {2};
        engine::Prefs::Default().SetInt(KVX20::GameOverUI::kAppRateKey, 0);
        KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(true));
        ASSERT_TRUE(Press(ui->gameObject(), button));
        EXPECT_FALSE(ui->AppRateShown()) << button;
        EXPECT_EQ(engine::Prefs::Default().GetInt(KVX20::GameOverUI::kAppRateKey, 0), dontAsk) << button;
    }
}

// A lost match suggests one of the store's bats, any of them (the first and the last too); a
// rewarded video equips it for one match only.
TEST_F(EndScreens, ALostMatchSuggestsAnyStoreBatAndAVideoEquipsItForOneMatch) {
    Cricket::DataLayer::StoreData store;
    for (auto [id, name] :
         {std::pair{11, "Plain Willow"}, std::pair{12, "Kestrel Blade"}, std::pair{13, "Oak Thunder"}}) {
        Cricket::DataLayer::StoreBat bat;
        bat.ItemID = id;
        bat.ItemName = name;
        store.StoreBats.push_back(bat);
    }
    std::vector<bool> resets;
    std::vector<std::pair<int, bool>> equipped;
    EventManager& bus = EventManager::Instance();
    listening += bus.Subscribe<GameEvents::Data::StoreInfo::GetCompleteStoreData>(
        [&store](GameEvents::Data::StoreInfo::GetCompleteStoreData& e) { e.callback(&store); });
    listening += bus.Subscribe<GameEvents::ResetEquippedItemOnNextLevelLoadEvent>(
        [&resets](GameEvents::ResetEquippedItemOnNextLevelLoadEvent& e) { resets.push_back(e.reset); });
    listening += bus.Subscribe<GameEvents::SetUserEquippedBatEvent>(
        [&equipped](GameEvents::SetUserEquippedBatEvent& e) {
            equipped.emplace_back(e.batID, e.isForOneMatch);
        });

    std::set<int> offered;
    // The seed is set just before the screen picks its bat, so each round is repeatable. Over 24
    // seeds all three ids must turn up, which would expose a choice that leaves out the first or
    // the last bat.
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        engine::Random::InitState(seed);
        KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(false));
        offered.insert(ui->storeItemID);
    }
    EXPECT_EQ(offered, (std::set<int>{11, 12, 13}));

    // Each of the screens above may have sent its own reset, so the record starts afresh for the
    // one examined next.
    resets.clear();
    KVX20::GameOverUI* ui = ShowGameOver(GameMode::QuickPlay, FixtureResult(false));
    engine::GameObject* screen = ui->gameObject();
    // Noted now, because the screen sets storeItemID back to 0 once the bat is equipped.
    const int bat = ui->storeItemID;
    std::string name;
    for (const auto& b : store.StoreBats) {
        // Keeps the name found so far unless this entry is the offered bat, so the loop ends with
        // that bat's name.
        name = b.ItemID == bat ? b.ItemName : name;
    }
    ASSERT_TRUE(Shown(screen, "BatSuggestion"));
    EXPECT_EQ(KVX20::TextUnder(screen, "storeDescription"),
              "May be Your Bat isn't Good Enough!! \n Why Don't You Try The " + name + " For Better Result");
    EXPECT_EQ(resets, (std::vector<bool>{true}));
    ASSERT_TRUE(Press(screen, "WatchVideoToEquipStoreItem"));
    Frames(3);
    EXPECT_EQ(equipped, (std::vector<std::pair<int, bool>>{{bat, true}}));
    // Opening the screen after a defeat asks for the equipped item to be reset on the next load;
    // equipping the bat withdraws that, so that it lasts into the coming match. The order of the
    // two matters.
    EXPECT_EQ(resets, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui->storeItemID, 0);
    EXPECT_FALSE(Shown(screen, "BatSuggestion"));

    // A won match suggests nothing.
    KVX20::GameOverUI* won = ShowGameOver(GameMode::QuickPlay, FixtureResult(true));
    EXPECT_FALSE(Shown(won->gameObject(), "BatSuggestion"));
    // Covers the log of all the screens made in this test, those of the seed loop included.
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }
}
