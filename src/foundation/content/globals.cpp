#include "foundation/content/globals.h"

#include <utility>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"
#include "foundation/content/game_consts_config.h"

using engine::json::Value;

namespace {

std::unique_ptr<Globals>& Slot() {
    static std::unique_ptr<Globals> instance;
    return instance;
}

bool ReadTable(const Value& object, std::string_view name,
               std::array<Globals::GameDifficultyValues, GameConsts::DifficultyCount>& out,
               std::string& error) {
    const Value* member = object.Find(name);
    if (member == nullptr) {
        return true;
    }
    if (!member->IsArray() || member->Count() != out.size()) {
        error = std::string(name) + ": expected one entry per difficulty (3)";
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Value& row = (*member)[i];
        Globals::GameDifficultyValues& v = out[i];
        if (!row.IsObject() || !ContentJson::ReadFloat(row, "batHitTiming1", v.batHitTiming1, error) ||
            !ContentJson::ReadFloat(row, "batHitTiming2", v.batHitTiming2, error) ||
            !ContentJson::ReadFloat(row, "batHitTiming3", v.batHitTiming3, error) ||
            !ContentJson::ReadFloat(row, "powerShotTiming", v.powerShotTiming, error)) {
            error = std::string(name) + "[" + std::to_string(i) + "]." + error;
            return false;
        }
    }
    return true;
}

}  // namespace

Globals* Globals::Instance() {
    if (!Slot()) {
        const GameConstsConfig& names = GameConstsConfig::Get();
        Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
            names.bundleKeys.CommonResources, names.resourcesFilePath.GlobalConfig,
            [](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                if (asset == nullptr) {
                    return;
                }
                auto globals = std::make_unique<Globals>();
                std::string error;
                if (!globals->ReadAsset(asset->Json(), error)) {
                    engine::Debug::LogError("Global Config refused : " + error);
                    return;
                }
                Slot() = std::move(globals);
            }));
        if (!Slot()) {
            engine::Debug::LogError("Global Config not loaded .... ");
            return nullptr;
        }
    }
    return Slot().get();
}

void Globals::Reset() {
    Slot().reset();
}

bool Globals::ReadAsset(const Value& a, std::string& error) {
    if (!a.IsObject()) {
        error = "the asset is not an object";
        return false;
    }
    Globals g = *this;
    PlayerConsts& p = g.playerAccesories;
    using ContentJson::ReadFloat;
    using ContentJson::ReadFloatIn;
    using ContentJson::ReadInt;
    using ContentJson::ReadString;
    bool ok = ReadFloat(a, "maxOffsetToCatch", g.maxOffsetToCatch, error) &&
              ReadFloat(a, "lowHeight", g.lowHeight, error) &&
              ReadFloat(a, "mediumHeight", g.mediumHeight, error) &&
              ReadFloat(a, "worldScale", g.worldScale, error) &&
              ReadFloat(a, "stadiumScale", g.stadiumScale, error) &&
              ReadFloat(a, "wicketsScale", g.wicketsScale, error) &&
              ReadFloat(a, "timeTakenForOneRun", g.timeTakenForOneRun, error) &&
              ReadFloat(a, "fielderRunSpeed", g.fielderRunSpeed, error) &&
              ReadFloatIn(a, "computerRunPace", 0.5f, 2, g.computerRunPace, error) &&
              ReadFloat(a, "batsmanHitFrame", g.batsmanHitFrame, error) &&
              ReadInt(a, "noBallLimit", g.noBallLimit, error) &&
              ReadFloat(a, "playerScale", g.playerScale, error) &&
              ReadFloat(a, "ballScale", g.ballScale, error) &&
              ReadFloat(a, "stumperOffset", g.stumperOffset, error) &&
              ReadFloatIn(a, "throwSpread", 0, 0.5f, g.throwSpread, error) &&
              ReadFloat(a, "ballMaxSwing", g.ballMaxSwing, error) &&
              ReadFloat(a, "ballMinSpeed", g.ballMinSpeed, error) &&
              ReadFloat(a, "ballMaxSpeed", g.ballMaxSpeed, error) &&
              ReadFloat(a, "MiniCatchAboutToCatchTimeGap", g.MiniCatchAboutToCatchTimeGap, error) &&
              ReadTable(a, "defaultDifficultyValues", g.defaultDifficultyValues, error) &&
              ReadTable(a, "testMatchDifficultyValues", g.testMatchDifficultyValues, error) &&
              ReadInt(a, "energyLimit", g.energyLimit, error) &&
              ReadFloat(a, "energyRegenTime", g.energyRegenTime, error) &&
              ReadInt(a, "energyAddedByVideoAd", g.energyAddedByVideoAd, error) &&
              ReadInt(a, "defaultCoins", g.defaultCoins, error) &&
              ReadInt(a, "coinAddedByVideoAd", g.coinAddedByVideoAd, error) &&
              ReadInt(a, "coinToSkipInnings", g.coinToSkipInnings, error) &&
              ReadString(a, "projectFolderName", g.projectFolderName, error) &&
              ReadString(a, "googlePlayUrl", g.googlePlayUrl, error);
    if (ok && (g.noBallLimit < 0 || g.noBallLimit > 255)) {
        error = "noBallLimit: a byte (0 to 255)";
        ok = false;
    }
    if (ok) {
        if (const Value* pc = a.Find("playerAccesories"); pc != nullptr) {
            const std::pair<const char*, std::string*> names[] = {
                {"hand", &p.hand},
                {"cap", &p.cap},
                {"face", &p.face},
                {"pad", &p.pad},
                {"body", &p.body},
                {"pant", &p.pant},
                {"bat", &p.bat},
                {"gloves", &p.gloves},
                {"helmet", &p.helmet},
                {"numPlate1", &p.numPlate1},
                {"numPlate2", &p.numPlate2},
                {"nationPlate", &p.nationPlate},
                {"leftJoint", &p.leftJoint},
                {"rightJoint", &p.rightJoint},
                {"leftKnee", &p.leftKnee},
                {"rightKnee", &p.rightKnee},
                {"head", &p.head},
                {"hair", &p.hair},
                {"palm", &p.palm},
            };
            ok = pc->IsObject();
            for (const auto& [name, field] : names) {
                ok = ok && ReadString(*pc, name, *field, error);
            }
            ok = ok && ContentJson::ReadColor(*pc, "jersyIgnoreColor", p.jersyIgnoreColor, error) &&
                 ContentJson::ReadColor(*pc, "jersyMainColor", p.jersyMainColor, error) &&
                 ContentJson::ReadColor(*pc, "jersyPatternColor", p.jersyPatternColor, error) &&
                 ContentJson::ReadColor(*pc, "jersyHatColor", p.jersyHatColor, error) &&
                 ContentJson::ReadColor(*pc, "jersyPantColor", p.jersyPantColor, error) &&
                 ReadFloat(*pc, "throwSpeed", p.throwSpeed, error) &&
                 ContentJson::ReadStrings(*pc, "beards", p.beards, error,
                                          "beards: expected a list of names") &&
                 ContentJson::ReadStrings(*pc, "hairStyles", p.hairStyles, error,
                                          "hairStyles: expected a list of names");
            if (!ok) {
                error = "playerAccesories." + error;
            }
        }
    }
    if (!ok) {
        return false;
    }
    *this = std::move(g);
    return true;
}

Globals::GameDifficultyValues Globals::GetGameDifficultyValues(GameConsts::GameMode mode) const {
    // Asked each time: a listener kept from load time would be lost at the first scene change.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) {
                gameDifficulty_ = pairs.front().val;
            }
        },
        {GameConsts::GameSettingType::GameDifficulty}));
    const int index = GameConsts::IsDefined<GameConsts::Difficulty>(gameDifficulty_) ? gameDifficulty_ : 0;
    const auto& table =
        mode == GameConsts::GameMode::TestMatch ? testMatchDifficultyValues : defaultDifficultyValues;
    return table[static_cast<std::size_t>(index)];
}
