/*
 * Steps the user's side and the opponent through one shared list of teams, refilled whenever the
 * screen is enabled. UserTeamIndex and OppTeamIndex are positions in that list, while
 * TeamSelectionEvent carries the records' own teamIndex. A step moves a position, redraws that
 * side through ShowSide and re-evaluates the Next button. The data requests write into locals that
 * are read straight after EventAsync, so they count on the callback running before that call
 * returns. Next and Back release the two characters before they ask for the screen switch.
 */
#include "screens/menu/team_selection_ui.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "data/records/data_events.h"
#include "data/records/player_data.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "screens/menu/character_presenter.h"
#include "screens/menu/menu_stand_ins.h"

namespace KVX20 {

namespace TI = GameEvents::Data::TeamInfo;

namespace {

// Works byte by byte; the lambda takes unsigned char because toupper is undefined for a negative
// char value.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Gives an empty Ref when the node or its component is missing, so users of the result test Get()
// before touching the widget.
template <class T>
engine::Ref<T> Named(engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::ui::FindChild(root, name, true);
    return engine::Ref<T>(go != nullptr ? go->GetComponent<T>() : nullptr);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) {
        t->SetText(value);
    }
}

// The overs value a toggle's label names, if any.
std::optional<int> OversLabel(engine::ui::Toggle* toggle) {
    for (engine::ui::Text* text : toggle->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        const std::string& s = text->text();
        // The empty check is needed because all_of is true for an empty range. A label counts only
        // if it is all digits: "20" gives 20, "20 overs" is passed over.
        if (!s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return std::atoi(s.c_str());
        }
    }
    return std::nullopt;
}

}  // namespace

void TeamSelectionUI::Init() {
    for (const auto& [overs, locked] : {std::pair{3, false}, std::pair{5, false}, std::pair{10, false},
                                        std::pair{20, true}, std::pair{30, true}, std::pair{50, true}}) {
        offer.SetLocked(overs, locked);
    }
}

// Widgets the layout lacks leave their Ref empty; SetText, ShowSide and RefreshNextButton then
// skip them.
void TeamSelectionUI::Awake() {
    OversChoosingScreen::Awake();
    engine::GameObject* root = gameObject();
    UserTeamText = Named<engine::ui::Text>(root, "UserTeamText");
    OppTeamText = Named<engine::ui::Text>(root, "OppTeamText");
    UserTeamCaptain = Named<engine::ui::Text>(root, "UserTeamCaptain");
    OppTeamCaptain = Named<engine::ui::Text>(root, "OppTeamCaptain");
    nextButton = Named<engine::ui::Button>(root, "Next");
    for (auto [name, flag] : {std::pair{"UserFlag", &userFlag}, std::pair{"OppFlag", &oppFlag}}) {
        if (engine::GameObject* go = engine::ui::FindChild(root, name, true)) {
            // A flag node without the component gets one here, so the Ref is filled whenever the
            // node exists.
            auto* image = go->GetComponent<TeamFlagImage>();
            *flag = image != nullptr ? image : go->AddComponent<TeamFlagImage>();
        }
    }
}

void TeamSelectionUI::OnEnable() {
    UIScreen::OnEnable();
    // Must precede ShowSide and RefreshNextButton: it refills the list and pulls both positions
    // back into its range.
    FetchTeams();
    if (CharacterCustomizationHandler* presenter = CharacterCustomizationHandler::Find()) {
        presenter->SetCameraState(CharacterCustomizationHandler::CamState::Overview, screenID, true);
    }
    ShowSide(0);
    ShowSide(1);
    RefreshNextButton();
}

void TeamSelectionUI::FetchTeams() {
    std::vector<Cricket::DataLayer::TeamFlagData> teams;
    Utils::EventAsync(
        TI::GetFlagsOfTeamType(GameConsts::TeamType::International,
                               [&teams](const std::vector<Cricket::DataLayer::TeamFlagData>* flags) {
                                   if (flags != nullptr) {
                                       // Copied, because the list is read after the callback has
                                       // returned.
                                       teams = *flags;
                                   }
                               }));
    // Only playable teams: the scoring takes index 0 for no team.
    _countriesToDisplay.clear();
    for (const auto& team : teams) {
        if (team.teamIndex > 0) {
            _countriesToDisplay.push_back(team);
        }
    }
    const int n = static_cast<int>(_countriesToDisplay.size());
    // Leaves before the clamp, whose upper bound would be -1, below its lower one. With no teams
    // ShowSide returns at its range check and CanGoOn is false.
    if (n == 0) {
        engine::Debug::LogError("TeamSelection : no playable team to offer");
        return;
    }
    // With a single team both positions end at 0 (the opponent's default 1 is clamped to 0), so
    // CanGoOn refuses Next.
    UserTeamIndex = std::clamp(UserTeamIndex, 0, n - 1);
    OppTeamIndex = std::clamp(OppTeamIndex, 0, n - 1);
}

// The 0 for a bad position cannot be mistaken for an offered team, since FetchTeams keeps only
// indices above 0.
int TeamSelectionUI::TeamIndexAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_countriesToDisplay.size())) {
        return 0;
    }
    return _countriesToDisplay[static_cast<std::size_t>(position)].teamIndex;
}

// Takes a position in the list, not a team index. Gives 0 when the position is out of range or no
// captain is reported.
int TeamSelectionUI::IdentifyCaptain(int position) const {
    const int team = TeamIndexAt(position);
    if (team <= 0) {
        return 0;
    }
    // The user's own choice of captain first, then the roster's.
    if (std::optional<engine::json::Value> list =
            engine::json::TryParse(SaveManager::GetString("CaptainList", ""))) {
        const engine::json::Value& ids = (*list)["list"];
        // The saved list is ordered by team index, which starts at 1: team 3 reads element 2. A
        // list too short for the team, or an entry that is not a positive integer, falls through
        // to the roster's captain.
        if (ids.IsArray() && static_cast<std::size_t>(team - 1) < ids.Count()) {
            const int chosen = static_cast<int>(ids[static_cast<std::size_t>(team - 1)].TryInt().value_or(0));
            if (chosen > 0) {
                return chosen;
            }
        }
    }
    int captain = 0;
    Utils::EventAsync(TI::GetTeamCaptainID(team, [&captain](int id) { captain = id; }));
    return captain;
}

void TeamSelectionUI::ShowSide(int side) {
    const int position = side == 0 ? UserTeamIndex : OppTeamIndex;
    if (position < 0 || position >= static_cast<int>(_countriesToDisplay.size())) {
        return;
    }
    // A reference into _countriesToDisplay, used until the end of the method, so the list must not
    // be refilled while a side is being drawn.
    const Cricket::DataLayer::TeamFlagData& team = _countriesToDisplay[static_cast<std::size_t>(position)];
    SetText(side == 0 ? UserTeamText : OppTeamText, Upper(team.teamName));
    if (TeamFlagImage* flag = (side == 0 ? userFlag : oppFlag).Get()) {
        flag->ShowFlag(team.flagSprite.sheetPath, team.flagSprite.spriteName);
    }
    // Kept per side because OnClick later saves these ids as the two captains without looking them
    // up again.
    const int captain = IdentifyCaptain(position);
    (side == 0 ? captainAId : captainBId) = captain;
    std::string name;
    Utils::EventAsync(GameEvents::Data::PlayerInfo::GetPlayerData(
        {captain}, [&name](const GameEvents::Data::PlayerInfo::PlayerList* players) {
            if (players != nullptr && !players->empty() && players->front() != nullptr) {
                name = players->front()->PlayerName;
            }
        }));
    if (!name.empty()) {
        (side == 0 ? CaptainAName : CaptainBName) = name;
        SetText(side == 0 ? UserTeamCaptain : OppTeamCaptain, name);
    }
    if (CharacterCustomizationHandler* presenter = CharacterCustomizationHandler::Find()) {
        engine::Ref<engine::GameObject>& model = side == 0 ? pLeft : pRight;
        // The first showing loads a character for the side; later steps dress the same one anew.
        // SetDisabledConditions empties the Ref, so the next time the screen opens a character is
        // loaded again.
        if (model.Get() == nullptr) {
            model = presenter->LoadCustomizationCharacter(captain, team.teamIndex, side == 0);
        } else {
            presenter->Redress(model.Get(), captain, team.teamIndex);
        }
    }
}

// Wraps at the end: with four teams, position 3 goes to 0. It may land on the other side's team,
// which RefreshNextButton answers by disabling Next.
void TeamSelectionUI::BtnNext(int side) {
    const int n = static_cast<int>(_countriesToDisplay.size());
    if (n == 0) {
        return;
    }
    int& position = side == 0 ? UserTeamIndex : OppTeamIndex;
    position = position >= n - 1 ? 0 : position + 1;
    ShowSide(side);
    RefreshNextButton();
}

// The mirror of BtnNext: with four teams, position 0 goes to 3.
void TeamSelectionUI::BtnPrev(int side) {
    const int n = static_cast<int>(_countriesToDisplay.size());
    if (n == 0) {
        return;
    }
    int& position = side == 0 ? UserTeamIndex : OppTeamIndex;
    position = position <= 0 ? n - 1 : position - 1;
    ShowSide(side);
    RefreshNextButton();
}

void TeamSelectionUI::RefreshNextButton() {
    if (engine::ui::Button* next = nextButton.Get()) {
        next->SetInteractable(CanGoOn());
    }
}

// Can run twice on one exit, from OnClick and again from OnDisable; the second time both Refs are
// already empty and null is passed on.
void TeamSelectionUI::SetDisabledConditions() {
    if (CharacterCustomizationHandler* presenter = CharacterCustomizationHandler::Find()) {
        presenter->DeactivateCharacter(pLeft.Get());
        presenter->DeactivateCharacter(pRight.Get());
    }
    pLeft = nullptr;
    pRight = nullptr;
}

// Next and Back are handled completely here and return before UIScreen::OnClick, so the base class
// does not see those two presses.
void TeamSelectionUI::OnClick(engine::ui::Button* button) {
    const std::string& name = button->gameObject()->name();
    using GameEvents::UIScreenEvent;
    using GameEvents::UIScreenEventType;
    if (name == "Next") {
        // Checked again here, so the rule does not depend on the button's interactable state
        // alone.
        if (!CanGoOn()) {
            engine::Debug::Log("TeamSelection : both sides are one team; choose another");
            return;
        }
        // Saved before TeamSelectionEvent goes out, so its listeners can already read the
        // captains.
        SaveManager::SetInt("TeamACaptain", captainAId);
        SaveManager::SetInt("TeamBCaptain", captainBId);
        const int teamA = TeamIndexAt(UserTeamIndex);
        const int teamB = TeamIndexAt(OppTeamIndex);
        engine::Debug::Log("TeamSelection : team " + std::to_string(teamA) + " against team " +
                           std::to_string(teamB));
        Utils::EventAsync(GameEvents::UI::TeamSelectionEvent(teamA, teamB));
        SetDisabledConditions();
        Utils::EventAsync(UIScreenEvent(nextScreen, UIScreenEventType::Switch));
        return;
    }
    if (name == "Back") {
        SetDisabledConditions();
        Utils::EventAsync(
            UIScreenEvent(static_cast<int>(GameConsts::MenuScreenID::MainMenu), UIScreenEventType::Switch));
        return;
    }
    UIScreen::OnClick(button);
    // An offer button taken by the inherited handler ends the matter; only other names reach the
    // step buttons below.
    if (HandleOfferButton(name)) {
        return;
    }
    if (name == "UserNext") {
        BtnNext(0);
    } else if (name == "UserPrev") {
        BtnPrev(0);
    } else if (name == "OppNext") {
        BtnNext(1);
    } else if (name == "OppPrev") {
        BtnPrev(1);
    }
}

// A toggle without a number for a label is left to the base class. Both directions matter:
// switching on chooses the overs, switching off is passed on with the toggle alone.
void TeamSelectionUI::OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
    UIScreen::OnValueChange(toggle, isOn);
    const std::optional<int> overs = OversLabel(toggle);
    if (!overs) {
        return;
    }
    if (!isOn) {
        OversToggleOff(toggle);
        return;
    }
    ChooseOvers(toggle, *overs);
}

void TeamSelectionUI::OnDisable() {
    UIScreen::OnDisable();
    // Left some other way than its buttons (a deep link, the scene's end): the rigs go back.
    SetDisabledConditions();
}

}  // namespace KVX20
