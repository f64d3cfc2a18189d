#pragma once

#include <string>
#include <vector>

#include "data/records/team_data.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "screens/menu/menu_stand_ins.h"
#include "screens/menu/overs_selection_ui.h"

namespace KVX20 {

class CharacterCustomizationHandler;

// The team-selection screen: the user's side (left) and the opponent (right) stepped through the
// playable international teams with "UserPrev"/"UserNext" and "OppPrev"/"OppNext", each with its
// flag ("UserFlag", "OppFlag"), captain's name and captain dressed in the team's kit. A team is
// its flag record's team index. "Next" is refused while both sides rest on one team; it keeps
// the captains and the teams and goes to the screen the layout names ("nextScreen"). Toggles
// labelled with an overs value choose the overs (3, 5 and 10 open; 20, 30 and 50 bought).
class TeamSelectionUI : public OversChoosingScreen {
public:
    int nextScreen = static_cast<int>(GameConsts::MenuScreenID::OverSelection);
    std::vector<Cricket::DataLayer::TeamFlagData> _countriesToDisplay;
    int UserTeamIndex = 0;
    int OppTeamIndex = 1;
    int captainAId = 0;
    int captainBId = 0;
    std::string CaptainAName;
    std::string CaptainBName;

    void Init() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::ui::Button* button) override;

    // side 0 the user's team, 1 the opponent.
    void BtnNext(int side);
    void BtnPrev(int side);
    // The team index at a position of the offered list (0 when out of range).
    int TeamIndexAt(int position) const;
    bool CanGoOn() const { return UserTeamIndex != OppTeamIndex && !_countriesToDisplay.empty(); }

protected:
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

private:
    void FetchTeams();
    void ShowSide(int side);
    int IdentifyCaptain(int position) const;
    void SetDisabledConditions();
    void RefreshNextButton();

    engine::Ref<engine::ui::Text> UserTeamText;
    engine::Ref<engine::ui::Text> OppTeamText;
    engine::Ref<engine::ui::Text> UserTeamCaptain;
    engine::Ref<engine::ui::Text> OppTeamCaptain;
    engine::Ref<TeamFlagImage> userFlag;
    engine::Ref<TeamFlagImage> oppFlag;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::GameObject> pLeft;
    engine::Ref<engine::GameObject> pRight;
};

}  // namespace KVX20
