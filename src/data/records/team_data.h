#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/player_enums.h"
#include "engine/math/color.h"

namespace Cricket::DataLayer {

// A team of the built-in roster. `PlayerIDs` names its squad ("1-2-3", eleven ids expected); the
// user's saved order for the team, read by InitPropertites, overrides it at run time.
struct TeamData {
    int TeamIndex = 0;
    std::string TeamName;
    std::string TeamNameShort;
    std::string PlayerIDs;
    int CaptainID = 0;
    std::string FlagSheetPath;
    std::string FlagName;
    std::string FlagNameSmall;
    std::string JerseyMat;
    std::string PantColor;
    std::string PadsColor;
    std::string PatternColor;
    std::string PatternTexName;
    std::string NationTexName;
    bool International = false;
    bool AsiaCup = false;
    bool ZIZ = false;
    bool BigBash = false;
    bool StarEleven = false;
    // A side of the first rank: the computer bowls faster against the user for it.
    bool strongOpponent = false;

    // The current squad order.
    const std::vector<int>& playersList() const { return playersList_; }
    void playersList(std::vector<int> ids) { playersList_ = std::move(ids); }

    // Builds the squad from PlayerIDs, then applies the saved order.
    void InitPropertites();
    // Re-reads the order saved under "teamSquadCust" + TeamIndex.
    void LoadUserSavedPlayerIDs();
    void callBackCustomOrder(const std::string& text);

    // The membership flag of a competition group; null for None and All.
    bool* MembershipFlag(GameConsts::TeamType type);

    // Checks the record's squad text (every id an integer).
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("TeamIndex", TeamIndex);
        v("TeamName", TeamName);
        v("TeamNameShort", TeamNameShort);
        v("PlayerIDs", PlayerIDs);
        v("CaptainID", CaptainID);
        v("FlagSheetPath", FlagSheetPath);
        v("FlagName", FlagName);
        v("FlagNameSmall", FlagNameSmall);
        v("JerseyMat", JerseyMat);
        v("PantColor", PantColor);
        v("PadsColor", PadsColor);
        v("PatternColor", PatternColor);
        v("PatternTexName", PatternTexName);
        v("NationTexName", NationTexName);
        v("International", International);
        v("AsiaCup", AsiaCup);
        v("ZIZ", ZIZ);
        v("BigBash", BigBash);
        v("StarEleven", StarEleven);
        v("strongOpponent", strongOpponent);
    }

private:
    std::vector<int> playersList_;
};

// The squad text: decimal ids joined by "-". Nullopt (with the reason) when a piece is not an
// integer; the empty text gives an empty list.
std::optional<std::vector<int>> ParseSquadText(std::string_view text, std::string* error = nullptr);
std::string SquadText(const std::vector<int>& ids);

struct UmpireData {
    std::string UmpireName;
    const std::string& GetUmpireName() const { return UmpireName; }
    template <class V>
    void Fields(V& v) {
        v("UmpireName", UmpireName);
    }
};

// A sprite by sheet and name, resolved by whoever draws it.
struct SpriteRef {
    std::string sheetPath;
    std::string spriteName;
    bool operator==(const SpriteRef&) const = default;
};

struct TeamFlagData {
    int teamIndex = 0;
    std::string teamName;
    SpriteRef flagSprite;
    SpriteRef flagSpriteSmall;
};

struct TeamJerseyData {
    int teamIndex = 0;
    std::string teamName;
    engine::Color jerseyMat = engine::Color::white;
    engine::Color pantColor = engine::Color::white;
    engine::Color padsColor = engine::Color::white;
    engine::Color patternColor = engine::Color::white;
    // Texture paths: the pattern in the "PlayerModel" content, the nation texture in "GameContent".
    std::string patternTex;
    std::string nationTex;

    // Writes index, name and the four colours that parse (others keep their value).
    static bool FillTeamJerseyData(const TeamData* team, TeamJerseyData& jersey);
};

struct TeamNames {
    std::string TeamName;
    std::string smallTeamName;
    int Teamindex = 0;
    const std::string& GetTeamName() const { return TeamName; }
    const std::string& GetTeamNameShoter() const { return smallTeamName; }
};

struct TeamModeTypeData {
    int TeamIndex = 0;
    std::string TeamName;
    bool International = false;
    bool AsiaCup = false;
    bool ZIZ = false;
    bool BigBash = false;
    bool StarEleven = false;
    template <class V>
    void Fields(V& v) {
        v("TeamIndex", TeamIndex);
        v("TeamName", TeamName);
        v("International", International);
        v("AsiaCup", AsiaCup);
        v("ZIZ", ZIZ);
        v("BigBash", BigBash);
        v("StarEleven", StarEleven);
    }
};

using TeamTypeDict = std::map<GameConsts::TeamType, std::vector<int>>;

// The competition groups in the order teams are sorted into them (ascending as unsigned numbers,
// so None comes last; it is never filled).
const std::vector<GameConsts::TeamType>& TeamTypesInGroupOrder();

// Group membership over a plain list of team-mode records.
class TeamModeTypeDataManager {
public:
    explicit TeamModeTypeDataManager(std::optional<std::vector<TeamModeTypeData>> list);
    TeamTypeDict GetTeamTypeDict() const;
    bool IsInternational(int teamIndex) const;
    bool IsAisaCup(int teamIndex) const;
    bool IsZIZ(int teamIndex) const;
    bool IsBigBash(int teamIndex) const;
    bool IsStarEleven(int teamIndex) const;

private:
    const TeamModeTypeData* Find(int teamIndex) const;
    std::optional<std::map<int, TeamModeTypeData>> teams;
    std::vector<int> order;
};

}  // namespace Cricket::DataLayer
