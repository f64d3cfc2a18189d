/*
 * Builds the mode object for a chosen game mode and runs its match: staged loading, statistics and
 * saving. Initialize picks the flow graph, step 0 reads teams, overs and any saved match, steps 1
 * to 4 add controllers, ball, actors and cameras, step 6 queues the scoring's start and installs
 * the graph, and step 7 builds the ground. During play, bus handlers turn scored balls, boundaries
 * and results into profile statistics, and the quick-play family also stores the running match.
 * EventAsync is answered before it returns, whereas EventSync queues until the bus is drained;
 * several methods depend on that difference.
 */
#include "modes/cricket_mode.h"

#include <cstdio>

#include <memory>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "builders/stadium/match_stadium.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "cricketers/match_dressing.h"
#include "cricketers/player_controller.h"
#include "cricketers/reactions/fielding_reactions.h"
#include "cricketers/running/fielder_choice_controller.h"
#include "cricketers/running/input_controller.h"
#include "cricketers/umpire_signal_player.h"
#include "data/records/data_events.h"
#include "data/records/profile_enums.h"
#include "data/records/profile_events.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/animator_graphs.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "foundation/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/scene_handler.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/field/crowd_reactions.h"
#include "match/field/field_preset_controller.h"
#include "match/flow/cricket_game_controller.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/test_match_controller.h"
#include "match/states/cutscene_states.h"
#include "match/states/match_state_behaviours.h"
#include "match/umpiring/game_rules_controller.h"
#include "modes/match_services.h"
#include "modes/mode_events.h"
#include "platform_services/waterfall_ad_controller.h"
#include "play/ball/ball_controller.h"
#include "play/ball/ball_loader.h"
#include "play/bowling/pitch_marker.h"
#include "presentation/audio/commentary_caption.h"
#include "presentation/audio/in_game_audio_controller.h"
#include "presentation/cameras/auto_camera.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/match_cameras.h"
#include "presentation/match_view_controller.h"
#include "presentation/replays/replay_controller.h"
#include "screens/ingame/panels/hud_components.h"
#include "screens/ingame/panels/skill_controller.h"
#include "screens/ingame/panels/stats_fake_balls.h"

namespace GameLogic {

namespace {

using GameEvents::InGameEvents::SaveGameState;
using GameEvents::InGameEvents::SessionControllerReset;

// Joined directly with gameStateController, which starts at "States/", so the slash at the end is
// needed.
constexpr const char* kStateBundlePath = "bundles/GameModeStateControllers/";

// Pairs a name for the log with a factory that is run only when the step adds its controllers. The
// arguments are captured by value and passed on as copies, so the entry stays valid after the
// list's function has returned and may be run more than once.
template <class T, class... Args>
LoadingController Make(const char* name, Args... args) {
    return {name, [args...] { return std::make_unique<T>(args...); }};
}

// A controller that comes with a subsystem still to be built: the step goes on without it.
LoadingController NotBuilt(const char* name) {
    // The empty factory is the mark AddControllers looks for; such an entry is neither added nor
    // logged.
    return {name, {}};
}

// One decimal, so 12.3f becomes "12.3". snprintf cuts the text off at 15 characters instead of
// running past the buffer.
std::string OversText(float overs) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(overs));
    return text;
}

// The resume report may meet an innings without a striker or partner set, so a null pointer gets a
// word of its own.
std::string NameOf(const std::shared_ptr<const BatsmanInfo>& b) {
    return b ? b->playerData.PlayerName : std::string("nobody");
}

}  // namespace

// ---- BaseGameMode ----

std::string BaseGameMode::ResumableSavedMatch(const std::string& key) {
    // Returns text only for a save that is still in play; an empty result tells the caller to
    // start a new match. A missing key reads as empty text and takes the same way out.
    const std::string text = SaveManager::GetString(key, "");
    if (text.empty()) {
        return {};
    }
    std::string why;
    // A decided match is left in storage untouched, since SavedMatchDecided can still report it.
    // Only an unreadable one goes on to be moved below.
    switch (SessionManager::StandingOf(text, why)) {
        case SessionManager::SavedStanding::InPlay:
            return text;
        case SessionManager::SavedStanding::Decided:
            engine::Debug::Log(key + " : the saved match is over, its result decided: nothing to resume");
            return {};
        case SessionManager::SavedStanding::Unreadable:
            break;
    }
    // The text is copied under a second key before the first is deleted. The next resume then
    // finds nothing under the original key, while the unreadable text is kept. A later unreadable
    // save of the same mode replaces that copy.
    const std::string aside = key + kUnreadableSuffix;
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetString(aside, text);
    SaveManager::DeleteKey(key);
    // The outcome of the commit changes only the message; the caller gets an empty text either way
    // and play goes on with a new match.
    if (batch.Commit()) {
        engine::Debug::LogError(key + " : the saved match cannot be read (" + why + "); kept aside as " +
                                aside + ", and a new match starts");
    } else {
        engine::Debug::LogError(key + " : the saved match cannot be read (" + why +
                                "), nor be kept aside; a new match starts");
    }
    return {};
}

// Only looks and changes nothing in storage, unlike ResumableSavedMatch. Both a missing and an
// unreadable save give false.
bool BaseGameMode::SavedMatchDecided(const std::string& key) {
    std::string why;
    const std::string text = SaveManager::GetString(key, "");
    return !text.empty() && SessionManager::StandingOf(text, why) == SessionManager::SavedStanding::Decided;
}

void BaseGameMode::Initialize(GameConsts::GameMode mode) {
    // Without this, a mode object initialized again could take up the text of its previous match.
    // Modes that keep a save of their own never assign the field in ReadSettings, so for them it
    // stays empty from here on.
    savedMatch.clear();
    gameMode = mode;
}

void BaseGameMode::RegisterEvents() {
    // The subscription object owns the listening: it lasts until UnRegisterEvents resets it.
    // Derived modes keep theirs in separate members, so each level must call its base in both
    // methods.
    subscriptions = EventManager::Instance().Subscribe<&BaseGameMode::onSaveGameState>(this);
}

void BaseGameMode::UnRegisterEvents() {
    subscriptions.Reset();
}

bool BaseGameMode::OnLoading(int) {
    // The base has no loading of its own, so every step reports that nothing was done.
    return false;
}

// Nothing to store at this level; QuickPlayMode's version writes the running match.
void BaseGameMode::onSaveGameState(SaveGameState&) {}

// ---- CricketMode: the staged loading ----

CricketMode::CricketMode() = default;

// Derived modes call this first and then set their own graph. The other way round, the default
// path given here would overwrite theirs.
void CricketMode::Initialize(GameConsts::GameMode mode) {
    BaseGameMode::Initialize(mode);
    gameStateController = "States/GameStatesController";
}

// The order inside a list is the order in which the controllers join the scene, so moving an entry
// can change who hears an event first. Nothing is constructed here; the entries only hold
// factories.
std::vector<LoadingController> CricketMode::ControllersOfStep(int step) const {
    switch (step) {
        case 1:
            return {Make<ControlLayer::CricketGameController>("CricketGameController"),
                    // The match-wide save and next-session protocol beside the flow.
                    Make<ControlLayer::CricketMatchController>("CricketMatchController"),
                    Make<Presentation::Replays::ReplayController>("ReplayController"),
                    // What the window shows of the match (drawn only when there is a window).
                    Make<Presentation::MatchViewController>("MatchViewController")};
        case 2:
            return {// The fielding side's reactions drive the fielding actions installed at step 4.
                    Make<PlayerController>("PlayerController", Reactions::MakeFieldingReactions),
                    Make<UmpireSignalPlayer>("UmpireSignalPlayer"),
                    // The ball's owner hears the release and the bat hit before the rules, which
                    // record the ball as it was launched.
                    Make<ControlLayer::BallController>("BallController"),
                    Make<SkillController>("SkillController"),
                    Make<FieldPresetController>("FieldPresetController"),
                    Make<ControlLayer::MiniMapController>("MiniMapController"),
                    Make<ControlLayer::GameRulesController>("GameRulesController"),
                    Make<Running::InputController>("InputController"),
                    Make<Presentation::Audio::InGameAudioController>("InGameAudioController"),
                    {"MatchIntroDataController",
                     [] {
                         // The match screens' answer when the start-up registered it.
                         std::unique_ptr<IController> made =
                             ControllerRegistry::Create("MatchIntroDataController");
                         // A registry that knows no such name answers null, and the fallback keeps
                         // an empty pointer from reaching the scene list.
                         return made != nullptr ? std::move(made)
                                                : std::make_unique<ControlLayer::MatchIntroDataStandIn>();
                     }},
                    Make<WaterFallAdController>("WaterFallAdController"),
                    Make<CrowdReactions>("CrowdReactions"),
                    Make<Fielding::FieldingController>("FieldingController"),
                    Make<Running::FielderChoiceController>("FielderChoiceController"),
                    Make<StatsFakeBalls>("StatsFakeBalls")};
        case 3:
            // The NotBuilt entries keep their place in the order but add nothing, so this step
            // adds four controllers out of seven entries.
            return {Make<GameLogic::MarkerController>("MarkerController"), NotBuilt("MiniCatchController"),
                    Make<ControlLayer::SessionsController>("SessionsController"),
                    Make<Presentation::CameraController>("CameraController", true),
                    NotBuilt("RecorderController"), NotBuilt("ClimateController"),
                    // A step before the actors are announced: it dresses them at every innings start.
                    Make<GameLogic::MatchDressingController>("MatchDressingController"),
                    // Until the replay screen exists, it answers the cameras' joystick question with none.
                    Make<Presentation::ReplayJoysticksStandIn>("ReplayJoysticksStandIn")};
        // Steps 0, 4, 5 and 7 do their work, if any, without a list, and step 6 adds nothing
        // unless a derived mode supplies entries, as TestMatchMode does.
        default:
            return {};
    }
}

// Relies on OnLoading having checked that a GameManager exists. Controllers are made and added one
// at a time, so a later one is constructed when the earlier ones are already in the scene.
void CricketMode::AddControllers(int step, const std::vector<LoadingController>& list) {
    GameManager* manager = GameManager::Instance();
    std::string added;
    for (const LoadingController& c : list) {
        if (!c.make) {
            continue;
        }
        manager->AddController(c.make());
        // Only the second and later names get a comma before them, which gives
        // "CricketGameController, CricketMatchController" and so on. Skipped entries do not appear
        // in the log.
        added += (added.empty() ? "" : ", ") + std::string(c.name);
    }
    if (!added.empty()) {
        engine::Debug::LogDebug(std::string(TypeName()) + " : loading step " + std::to_string(step) +
                                " adds " + added);
    }
}

// Runs one loading step and returns whether it had work to do. The steps build on each other and
// are meant to run in rising order: 4 needs the controllers of 2 and 3 listening, and 6 needs the
// settings read at 0.
bool CricketMode::OnLoading(int index) {
    if (index >= GetLoadingMaxIndex() || index < 0) {
        return false;
    }
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("GameMode : no GameManager to add the match controllers to");
        return false;
    }
    // Scene controllers: released with the match scene, so nothing of this match acts on the next.
    switch (index) {
        case 0:
            // Made first as the common root; CreateGround looks it up by this name at step 7 and
            // hangs the stadium and the sun on it.
            engine::GameObject::Create("World");
            ReadSettings();
            // Has to follow ReadSettings, because the captains are looked up for teamA and teamB.
            ReadCaptains();
            LoadInGameUI();
            break;
        case 1:
        case 2:
        case 3:
            AddControllers(index, ControllersOfStep(index));
            break;
        case 4:
            // The ball before the actors, who take it in hand (its stumps with it).
            OnCreateBall();
            // The field's actions are in place before the actors are spawned and announced.
            Fielding::InstallFieldingActors();
            MatchActors::SpawnMatchActors();
            // The cameras' controller (a step back) waits for them.
            Presentation::LoadMatchCameras();
            break;
        // A step without work, which returns false just as an index outside the range does.
        case 5:
            return false;
        case 6:
            // The reset is only queued here. Controllers that this same step adds two calls
            // further on are therefore in the scene before the scoring hears of it at the next
            // drain.
            RaiseSessionManagerInitEvent();
            LoadFlowGraph();
            AddControllers(index, ControllersOfStep(index));
            break;
        case 7:
            CreateGround();
            break;
        default:
            break;
    }
    return true;
}

void CricketMode::ReadSettings() {
    using GameConsts::GameSettingType;
    // The handler below writes to this local by reference. That works only because EventAsync
    // calls it before returning; a queued event would write to a dead variable.
    bool resume = false;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this, &resume](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // A setting missing from the answer leaves its field as it was. Teams and overs are
            // narrowed to 8 bits, which holds values from 0 to 255.
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::TeamA) {
                    teamA = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::TeamB) {
                    teamB = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::Overs) {
                    oversPerMatch = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::IsSavedSession) {
                    // Nothing but 1 asks for a resume; any other value means a new match.
                    resume = p.val == 1;
                }
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::Overs,
         GameSettingType::IsSavedSession}));
    // Such a mode keeps its save under its own controller, so savedMatch and resumeToReport are
    // left alone and only the resume setting may need correcting.
    if (TakesUpItsOwnSave()) {
        // Asked after the settings are in, since TestMatchMode compares its save with the teams
        // and overs just read. When there is nothing to resume, the setting itself is put back to
        // 0, so whoever reads it later also sees a new match.
        if (resume && !OwnSaveResumable()) {
            // The flow then plays a new match from its toss.
            Utils::EventAsync(GameEvents::GameSettingsEvent({{GameSettingType::IsSavedSession, 0}}));
            engine::Debug::LogWarning(std::string(TypeName()) +
                                      " : no saved match to resume; a new match starts");
        }
        return;
    }
    // Looked up before the next line, because ResumableSavedMatch may delete the key. Taken
    // afterwards, an unreadable save would also be reported as no save at all.
    const bool saved = resume && !SaveManager::GetString(TypeName(), "").empty();
    savedMatch = resume ? ResumableSavedMatch(TypeName()) : std::string();
    // Armed only when a saved text was accepted; OnTeamSessionStarted clears it once the resumed
    // score has been logged.
    resumeToReport = !savedMatch.empty();
    // Covers the missing save alone. Decided and unreadable ones have already been logged with
    // their own reason.
    if (resume && !saved) {
        engine::Debug::LogWarning(std::string(TypeName()) +
                                  " : no saved match to resume; a new match starts");
    }
}

void CricketMode::ReadCaptains() {
    // A captain stored in the preferences wins over the team's usual one. HasKey is asked first so
    // that a stored 0 is not mistaken for a missing value.
    auto read = [](const char* key, int team, int& captain) {
        if (SaveManager::HasKey(key)) {
            captain = SaveManager::GetInt(key, 0);
        } else {
            // The callback fills in the caller's field through a reference; if nobody answers the
            // question, the field keeps its earlier value.
            Utils::EventAsync(
                GameEvents::Data::TeamInfo::GetTeamCaptainID(team, [&captain](int id) { captain = id; }));
        }
    };
    read("TeamACaptain", teamA, captainA);
    read("TeamBCaptain", teamB, captainB);
}

void CricketMode::RaiseSessionManagerInitEvent() {
    // A saved text stands in place of teams and overs: the settings of step 0 are used for the
    // reset only when there is no match to resume.
    SessionControllerReset reset = savedMatch.empty()
                                       ? SessionControllerReset(teamA, teamB, oversPerMatch, false)
                                       : SessionControllerReset(savedMatch);
    // The same key that ReadSettings loads from and QuickPlayMode::onSaveGameState writes to. All
    // three must agree, or a saved match would not be found again.
    reset.runningMatchKey = TypeName();
    Utils::EventSync(std::move(reset));
}

void CricketMode::OnCreateBall() {
    // After the rules and the ball's owner, which take the ball from its announcement on.
    Ball::LoadMatchBall();
}

void CricketMode::LoadInGameUI() {
    const GameConstsConfig& names = GameConstsConfig::Get();
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        names.bundleKeys.UIPrefabs, names.resourcesFilePath.IngameSceneUIPrefab,
        [](std::shared_ptr<Content::PrefabAsset> prefab) {
            // A missing prefab is logged and the loading goes on without the screens. The
            // announcement below is made only for a template that was really instantiated, so its
            // listeners never get a null object.
            if (prefab == nullptr) {
                engine::Debug::LogError("Cricket Scene UI prefab is NULL");
                return;
            }
            if (engine::GameObject* ui = InstantiateUITemplate(*prefab, nullptr)) {
                Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
            }
        }));
}

void CricketMode::CreateGround() {
    // Normally finds the root made at step 0. Creating one here lets the ground be built even if
    // that object is gone.
    engine::GameObject* world = engine::GameObject::Find("World");
    if (world == nullptr) {
        world = engine::GameObject::Create("World");
    }
    StadiumBuilder::BuildMatchStadium(world->transform());
    // The day's light, which the lit kits of the cricketers need.
    engine::GameObject* sun = engine::GameObject::Create("Sun", world->transform());
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    // Turns the sun's forward axis downwards (y is -0.6) and slightly across the pitch. The
    // vector's length is about 1.005, and normalizing it gives LookRotation a unit direction.
    sun->transform()->SetRotation(
        engine::Quaternion::LookRotation(engine::Vector3(-0.7f, -0.6f, 0.4f).normalized()));
    // Where the match cameras were not made, a camera behind the bowler shows the ground (the
    // scene's placeholder camera goes when the loading ends).
    if (engine::Camera::main() == nullptr) {
        // A child of the world, so it is removed together with the ground.
        engine::GameObject* view = engine::GameObject::Create("GroundViewCamera", world->transform());
        view->SetTag("MainCamera");
        auto* camera = view->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.5f, 0.7f, 0.95f);
        camera->fieldOfView = 55;
        view->transform()->SetPosition(engine::Vector3(0, 3, -19));
        // From height 3 at z = -19 to height 0.6 at z = 8 the view drops 2.4 over 27 units, which
        // tilts it about 5 degrees down along the pitch.
        view->transform()->LookAt(engine::Vector3(0, 0.6f, 8));
    }
}

void CricketMode::LoadFlowGraph() {
    engine::GameObject* holder = engine::GameObject::Create("GameStatesController");
    auto* animator = holder->AddComponent<engine::Animator>();
    // For quick play the joined path is
    // "bundles/GameModeStateControllers/States/QuickPlayModeController". If the graph cannot be
    // applied, the animator is not announced, so the flow does not start, though the holder object
    // stays in the scene.
    if (!AnimatorGraphs::Apply(*animator, kStateBundlePath + gameStateController)) {
        engine::Debug::LogError("GameMode Animator controller is NULL !!");
        return;
    }
    Utils::EventAsync(GameEvents::GameStateAnimatorLoaded(animator));
}

// ---- CricketMode: the statistics ----

void CricketMode::RegisterEvents() {
    // The base keeps the save request in its own subscription, and this level adds the statistics
    // handlers in a second one. UnRegisterEvents mirrors the pair.
    BaseGameMode::RegisterEvents();
    matchSubscriptions =
        EventManager::Instance()
            .Subscribe<&CricketMode::OnBallCompleted, &CricketMode::OnProcessBallData,
                       &CricketMode::OnTeamSessionStarted, &CricketMode::OnBallCrossedBoundary,
                       &CricketMode::OnMatchCompletedListener>(this);
}

void CricketMode::UnRegisterEvents() {
    BaseGameMode::UnRegisterEvents();
    matchSubscriptions.Reset();
}

void CricketMode::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    // Keeps a copy, so the ball can still be read after its event is gone. OnProcessBallData
    // depends on this having run for the same delivery before the scoring reports it.
    ballData = std::make_shared<const BallData>(e.Balldata());
}

void CricketMode::OnProcessBallData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    // Skips deliveries that were not scored, the time before the first completed ball, and matches
    // in which no user plays.
    if (!e.deliveryScored || !ballData || isComputerOnlyMatch) {
        return;
    }
    // Each side of the game counts one thing: with the user batting, a ball worth 4 to the batsman
    // adds 4 to TotalRuns; with the user bowling, a wicket adds 1 to WicketsTaken and runs
    // conceded add nothing.
    if (isUserBatting) {
        RaiseTotalRunsEvent(ballData->scoreInfo.playerScored);
    } else if (ballData->wicketInfo->wicketType != GameConsts::WicketType::None) {
        RaiseWicketsTakenEvent();
    }
}

void CricketMode::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // Refreshed at every innings start, because the sides swap and all the statistics handlers
    // branch on it.
    isUserBatting = e.isUserTeamBatting;
    EventManager& bus = EventManager::Instance();
    using GameEvents::InGameEvents::IsComputerOnlyMatchEvent;
    // With no listener, or a listener that gives no answer, the match counts as one with a user,
    // and statistics are recorded.
    isComputerOnlyMatch =
        bus.HasListeners<IsComputerOnlyMatchEvent>() && bus.Ask(IsComputerOnlyMatchEvent()).value_or(false);
    // Logs the resumed position once. The flag is cleared only when the event really carries a
    // resumed innings with data, so an earlier event without them does not use up the report.
    if (resumeToReport && e.isResumedInnings && e.matchData) {
        resumeToReport = false;
        const MatchData& m = *e.matchData;
        engine::Debug::Log(
            std::string(TypeName()) + " : resumed the saved match: " + m.battingTeamName + " " +
            std::to_string(m.battingTeamScore) + "/" + std::to_string(m.battingTeamWicketsFallenCount) +
            " after " + OversText(m.oversBowled) + " overs, " + NameOf(m.activeBatsmanInfo) +
            " on strike with " + NameOf(m.activeRunnerInfo) + ", " +
            (m.activeBowlerInfo ? m.activeBowlerInfo->playerData.PlayerName : std::string("nobody")) +
            " bowling");
    }
}

void CricketMode::OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e) {
    // Other scores are ignored. This counts the boundary itself; the runs of the same ball are
    // added separately by OnProcessBallData, so a four gives 1 to FoursCount here and 4 to
    // TotalRuns there.
    if (isUserBatting && !isComputerOnlyMatch && (e.score == 4 || e.score == 6)) {
        RaiseBoundaryEvent(e.score);
    }
}

void CricketMode::OnMatchCompletedListener(GameEvents::InGameEvents::MatchCompletedEvent& e) {
    OnMatchComplete(e);
}

// The value is a change to the stored figure rather than a new total: a batsman's runs, 1 for a
// wicket, -1 to take something back.
void CricketMode::RaiseStat(int key, int value) {
    GameEvents::UserProfileEvent stat(key, value, false, 0);
    Utils::EventAsync(std::move(stat));
}

// Sends the mode along with the figure, so matches and victories are counted per game mode.
void CricketMode::RaiseModeStat(int key, int value) {
    Utils::EventAsync(GameEvents::UserProfileGameModeEvent(key, value, static_cast<int>(gameMode), false));
}

void CricketMode::RaiseTotalRunsEvent(int scoreToAdd) {
    RaiseStat(static_cast<int>(GameConsts::UserStats::TotalRuns), scoreToAdd);
}

void CricketMode::RaiseWicketsTakenEvent() {
    RaiseStat(static_cast<int>(GameConsts::UserStats::WicketsTaken), 1);
}

void CricketMode::RaiseBoundaryEvent(int scoreToAdd) {
    // The argument chooses the counter and is not added to it; each boundary raises its counter by
    // 1.
    if (scoreToAdd == 4) {
        RaiseStat(static_cast<int>(GameConsts::UserStats::FoursCount), 1);
    } else if (scoreToAdd == 6) {
        RaiseStat(static_cast<int>(GameConsts::UserStats::SixesCount), 1);
    }
}

// Moves an innings between two counters. A batsman who celebrates at 52 and again at 101 first
// adds one half-century, then loses it and gains one century, which leaves 0 and 1. Scores below
// 50 or from 150 up change neither.
void CricketMode::RaiseCenturyEvents(const GameEvents::InGameEvents::BatsmanCelebration& e) {
    // The innings record is reached through two pointers, and both are checked before the runs are
    // read below.
    if (!isUserBatting || isComputerOnlyMatch || !e.batsmanInfo || !e.batsmanInfo->battingInfo) {
        return;
    }
    const int runs = e.batsmanInfo->battingInfo->RunsScored();
    using GameConsts::UserStats;
    // Each queued update is an object of its own, so later refills cannot change it.
    if (runs >= 50 && runs <= 99) {
        Utils::EventSync(
            GameEvents::UserProfileEvent(static_cast<int>(UserStats::HalfCenturiesCount), 1, false, 0));
    } else if (runs >= 100 && runs <= 149) {
        // Takes back the half-century counted on the way to the hundred, so one innings is not
        // listed under both.
        Utils::EventSync(
            GameEvents::UserProfileEvent(static_cast<int>(UserStats::HalfCenturiesCount), -1, false, 0));
        Utils::EventSync(
            GameEvents::UserProfileEvent(static_cast<int>(UserStats::CenturiesCount), 1, false, 0));
    }
}

void CricketMode::OnMatchComplete(GameEvents::InGameEvents::MatchCompletedEvent& e) {
    // Checked here for the whole chain: RaiseMatchCompleteEvents reads the same data without
    // testing it again.
    if (!e.matchCompletedData) {
        return;
    }
    // The mode does not work out the experience itself: it gives the mode and the result, and
    // whoever answers calls back with the amount, which is then added like any other statistic.
    Utils::EventAsync(
        GameEvents::GameModeExpEvent(gameMode, e.matchCompletedData->isUserWon,
                                     [this](int experience) { OnExpDataReceived(experience); }));
    RaiseMatchCompleteEvents(e);
}

void CricketMode::OnExpDataReceived(int experience) {
    RaiseStat(static_cast<int>(GameConsts::UserStats::Experience), experience);
}

void CricketMode::RaiseMatchCompleteEvents(GameEvents::InGameEvents::MatchCompletedEvent& e) {
    using GameConsts::UserStatsModeSpecific;
    // Every completed match counts as played; a win adds a victory on top, so victories never
    // outnumber matches through this method.
    RaiseModeStat(static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed), 1);
    if (e.matchCompletedData->isUserWon) {
        RaiseModeStat(static_cast<int>(UserStatsModeSpecific::TotalVictories), 1);
    }
}

// ---- QuickPlayMode and its kin ----

void QuickPlayMode::Initialize(GameConsts::GameMode mode) {
    // Sets the general graph first, and the line after it replaces the path with that of quick
    // play.
    CricketMode::Initialize(mode);
    gameStateController = "States/QuickPlayModeController";
}

void QuickPlayMode::RegisterEvents() {
    // The base subscriptions stay in force, so a quick-play mode hears the statistics events as
    // well as the three added here.
    CricketMode::RegisterEvents();
    quickPlaySubscriptions =
        EventManager::Instance()
            .Subscribe<&QuickPlayMode::onStartNextSesssion, &QuickPlayMode::OnBatsmanCelebrate,
                       &QuickPlayMode::OnRainStoppedInnings>(this);
}

void QuickPlayMode::UnRegisterEvents() {
    CricketMode::UnRegisterEvents();
    quickPlaySubscriptions.Reset();
}

void QuickPlayMode::onStartNextSesssion(GameEvents::InGameEvents::StartNextSession&) {
    // Passes the flow's request on to the scoring at once, within the same call.
    Utils::EventAsync(GameEvents::InGameEvents::StartNextSessionInSessionManager());
}

void QuickPlayMode::OnBatsmanCelebrate(GameEvents::InGameEvents::BatsmanCelebration& e) {
    RaiseCenturyEvents(e);
}

void QuickPlayMode::OnProcessBallData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    // The statistics are raised before a save is queued.
    CricketMode::OnProcessBallData(e);
    // Saves after each scored delivery, so at most the ball in progress is lost. Modes that answer
    // false to SavesRunningMatch get the statistics without the saving.
    if (e.deliveryScored && SavesRunningMatch()) {
        // The scoring's text is asked for at the next drain, once it has finished with the ball
        // (an innings or the match may end with it).
        Utils::EventSync(SaveGameState());
    }
}

void QuickPlayMode::OnRainStoppedInnings(GameEvents::InGameEvents::RainInterruptSkipEvent&) {
    // A stoppage ends an innings without a scored ball, so the save in OnProcessBallData would not
    // cover it.
    if (SavesRunningMatch()) {
        // Asked once the scoring has ended the innings and set the target (at the next drain).
        Utils::EventSync(SaveGameState());
    }
}

void QuickPlayMode::onSaveGameState(SaveGameState&) {
    const std::string key = TypeName();
    // Asks the scoring for its text and writes whatever it hands over under the mode's own key.
    // The lambda holds that key by reference, which is fine because the answer comes before this
    // call returns. Without an answer, the earlier save stays as it was.
    Utils::EventAsync(GameEvents::InGameEvents::SaveSessionManagerGameState([&key](const std::string& text) {
        if (!SaveManager::SetString(key, text)) {
            engine::Debug::LogError(key + " : the running match could not be saved");
        }
    }));
}

void ExhibitionMode::Initialize(GameConsts::GameMode mode) {
    // Leaves the quick-play graph selected, and that is what remains if the stored preference is
    // neither 0 nor 1.
    QuickPlayMode::Initialize(mode);
    // A preference never stored reads as 0, which selects the graph with the cutscenes.
    const int skip = SaveManager::GetInt("SKIPCUTSCENE", 0);
    if (skip == 1) {
        gameStateController = "States/ExhibitionModeControllerSkip";
    } else if (skip == 0) {
        gameStateController = "States/ExhibitionModeControllerNew";
    }
}

void ExhibitionMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    skipSubscription = EventManager::Instance().Subscribe<&ExhibitionMode::cutsceneSkipped>(this);
}

void ExhibitionMode::UnRegisterEvents() {
    QuickPlayMode::UnRegisterEvents();
    skipSubscription.Reset();
}

void ExhibitionMode::cutsceneSkipped(GameEvents::SkipCutsceneExEvent& e) {
    // Changes only the path. LoadFlowGraph reads it at step 6, so a choice made after that step
    // has no effect on the graph already running.
    gameStateController =
        e.SkipCutscene ? "States/ExhibitionModeControllerSkip" : "States/ExhibitionModeControllerNew";
}

void TestMatchMode::Initialize(GameConsts::GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/TestMatchModeController";
}

bool TestMatchMode::OwnSaveResumable() {
    // Judged against the teams and overs of the settings, so they must have been read first, as
    // ReadSettings does.
    return ControlLayer::TestMatchController::SavedMatchResumable(teamA, teamB, oversPerMatch);
}

std::vector<LoadingController> TestMatchMode::ControllersOfStep(int step) const {
    // Added at step 6, after the other match controllers are in place and listening. The remaining
    // steps use the inherited lists unchanged.
    if (step == 6) {
        return {Make<ControlLayer::TestMatchController>("TestMatchController")};
    }
    return QuickPlayMode::ControllersOfStep(step);
}

// ---- the factory's table ----

std::unique_ptr<BaseGameMode> CreateGameMode(GameConsts::GameMode mode) {
    using GameConsts::GameMode;
    // Returns a new object on every call. It has no flow graph yet: Initialize must be called with
    // the mode before loading starts. Values without a case give null, which the factory passes on
    // to its caller.
    switch (mode) {
        case GameMode::Exibition:
            return std::make_unique<ExhibitionMode>();
        case GameMode::QuickPlay:
            return std::make_unique<QuickPlayMode>();
        case GameMode::Tournament:
            return std::make_unique<TournamentMode>();
        case GameMode::NetPractice:
            return std::make_unique<NetPracticeMode>();
        case GameMode::TestMatch:
            return std::make_unique<TestMatchMode>();
        case GameMode::BeachCricket:
            return std::make_unique<BeachCricketMode>();
        case GameMode::KeeperMode:
            return std::make_unique<KeeperMode>();
        case GameMode::Trivia:
            return std::make_unique<TriviaMode>();
        case GameMode::Prediction:
            return std::make_unique<PredictionMode>();
        default:
            return nullptr;
    }
}

void RegisterCricketModes() {
    // The batting screen's widgets, named by the match's UI layouts.
    BallHud::RegisterHudComponents();
    // The commentary's caption, named by the match's UI layout.
    Presentation::Audio::RegisterCommentaryCaption();
    // The behaviours the match-flow graphs name, by class name.
    RegisterMatchFlowStates();
    RegisterMatchStateBehaviours();
    MatchActors::RegisterStateBehaviours();
    // After the others: it replaces their placeholders under the same names.
    RegisterCutsceneStateBehaviours();
    Presentation::RegisterCameraStateBehaviours();
    ControlLayer::RegisterMiniGameControllers();
    // Installed last, once the behaviours and widgets are registered that a created mode's graph
    // and layouts refer to by name. The lambda is there to convert the pointer to the interface
    // type the factory expects.
    GameModeFactory::SetCreator(
        [](GameConsts::GameMode mode) -> std::unique_ptr<IGameMode> { return CreateGameMode(mode); });
}

}  // namespace GameLogic
