// rigdump: dresses one look from the game's content as the match would and prints the parts a
// person would see, with their materials.
//
//   rigdump [--content DIR] [--kit TEAM] [--role N] [--name TEXT] [--menu] PLAYER|umpire|cheerleader
//
// PLAYER is a character id of CharacterVisualData; TEAM a team id of TeamVisualData (default 0);
// N the role whose parts are shown (0 umpire, 1 bowler, 2 batsman, 3 keeper, 4 runner, 5-13
// fielders; default 2).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "builders/character_generator.h"
#include "data/records/character_preset.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/content/content_paths.h"

namespace {

using Presentation::CharacterGenerator;

// Returns the exit status as well as printing, so main can end with return Usage() wherever the
// command line fails.
int Usage() {
    std::fputs(
        "usage: rigdump [--content DIR] [--kit TEAM] [--role N] [--name TEXT] [--menu] "
        "PLAYER|umpire|cheerleader\n",
        stderr);
    return 2;
}

// Accepts the text only if stoi consumed all of it: "12" gives 12, while "12x" stops after two of
// three characters and is refused, with out already set to 12. Empty, non-numeric and out-of-range
// text makes stoi throw, which gives false and leaves out as it was.
bool ToInt(std::string_view text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(std::string(text), &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Parsing runs only if the read succeeded, and both steps report through the same error string, so
// one message covers either failure. It is a template because the looks and the team kits are
// different container types.
template <class Container>
bool ReadLooks(const char* path, Container& out) {
    std::string text, error;
    if (!Presentation::ReadBuilderText(path, text, error) || !engine::json::FromJson(text, out, &error)) {
        std::fprintf(stderr, "rigdump: %s: %s\n", path, error.c_str());
        return false;
    }
    return true;
}

// Climbs the parents and puts each name in front, stopping below root, whose own name is left out:
// a Head under a Body under root gives "Body/Head".
std::string PathOf(const engine::GameObject* object, const engine::GameObject* root) {
    std::string path = object->name();
    for (const engine::Transform* t = object->transform()->parent(); t && t->gameObject() != root;
         t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

// Prints one line per renderer, with its materials one after another on that line in slot order.
void Dump(const engine::GameObject* root) {
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        std::string line = PathOf(r->gameObject(), root);
        for (const auto& m : r->sharedMaterials()) {
            // A slot may hold no material; it is still printed, as (none), so the later ones keep
            // their place in the line.
            const auto texture = m ? m->mainTexture() : nullptr;
            line += "  material=" + (m ? m->name : std::string("(none)"));
            if (m) {
                line += " colour=" + engine::ColorUtility::ToHtmlStringRGB(m->color());
                line += " shader=" + m->shader->name();
            }
            if (texture) {
                line += " texture=" + texture->name;
            }
        }
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace

// Exits with 2 for a command line it cannot use, 1 when the content does not give a rig, and 0
// once the parts are printed.
int main(int argc, char** argv) {
    std::string content = "content";
    std::string name;
    std::string who;
    int kit = 0;
    int role = Presentation::Role::Batsman;
    bool menu = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option or a name. A value may start with a dash: "--kit -1" sets kit
        // to -1.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // A missing or malformed value makes its condition false, and since the option starts with
        // a dash no later branch takes it, so it ends in Usage. The number options have empty
        // bodies because ToInt has already stored the result.
        if (arg == "--content" && value(v)) {
            content = std::string(v);
        } else if (arg == "--kit" && value(v) && ToInt(v, kit)) {
        } else if (arg == "--role" && value(v) && ToInt(v, role)) {
        } else if (arg == "--name" && value(v)) {
            name = std::string(v);
        } else if (arg == "--menu") {
            menu = true;
        } else if (!arg.empty() && arg[0] != '-' && who.empty()) {
            who = std::string(arg);
        } else {
            return Usage();
        }
    }
    if (who.empty()) {
        return Usage();
    }
    engine::Debug::SetConsoleEnabled(false);
    engine::Prefs::ConfigureDefault({});
    // Must come before the generator is constructed, as its templates are tested straight
    // afterwards.
    ContentPaths::SetResourcesRoot(std::filesystem::path(content) / "data");

    CharacterGenerator generator;
    if (!generator.playerTemplate || !generator.umpireTemplate || !generator.cheerleaderTemplate) {
        std::fprintf(stderr, "rigdump: the rig templates under %s do not read\n", content.c_str());
        return 1;
    }
    const auto state = menu ? GameManager::GameState::Menu : GameManager::GameState::InGame;
    engine::GameObject* rig = nullptr;
    if (who == "umpire" || who == "cheerleader") {
        // The umpire and the cheerleader take the first look of their own set; the kit, role, name
        // and menu options have no effect here.
        Cricket::DataLayer::CharacterVisualDataContainer looks;
        const bool umpire = who == "umpire";
        if (!ReadLooks(umpire ? "Character/CharacterData/UmpireVisualData"
                              : "Character/CharacterData/CheerleaderVisualData",
                       looks) ||
            !looks.visualDataSet || looks.visualDataSet->empty()) {
            return 1;
        }
        const auto& preset = looks.visualDataSet->front().visualPreset;
        rig = umpire ? generator.GenerateUmpire(preset) : generator.GenerateCheerleader(preset);
        if (umpire) {
            generator.ResolvePartVisibility(rig, Presentation::Role::Umpire);
        }
    } else {
        int id = 0;
        if (!ToInt(who, id)) {
            return Usage();
        }
        Cricket::DataLayer::CharacterVisualDataContainer looks;
        Cricket::DataLayer::TeamVisualDataContainer kits;
        if (!ReadLooks("Character/CharacterData/CharacterVisualData", looks) ||
            !ReadLooks("Character/CharacterData/TeamVisualData", kits)) {
            return 1;
        }
        // These point into the containers above, so they hold only inside this block and while the
        // sets are unchanged.
        const Cricket::DataLayer::CharacterPreset* look = nullptr;
        const Cricket::DataLayer::TeamPreset* team = nullptr;
        if (looks.visualDataSet && kits.visualDataSet) {
            // The search does not stop at a match, so of several entries with the same id the last
            // one is used; the kits below work alike.
            for (const auto& l : *looks.visualDataSet) {
                if (l.characterID == id) {
                    look = &l.visualPreset;
                }
            }
            for (const auto& k : *kits.visualDataSet) {
                if (k.teamID == kit) {
                    team = &k.visualPreset;
                }
            }
        }
        // Also reached when either file parsed but has no visualDataSet, since the searches are
        // then skipped.
        if (!look || !team) {
            std::fprintf(stderr, "rigdump: no look %d or no kit %d in the content\n", id, kit);
            return 1;
        }
        rig = generator.GenerateCharacter(*look, team, state);
        generator.ResolvePartVisibility(rig, role);
        if (!name.empty()) {
            rig->GetComponent<Presentation::CharacterBaseRig>()->DisplayPlayerNameOnJersey(name, false);
        }
    }
    if (!rig) {
        return 1;
    }
    Dump(rig);
    return 0;
}
