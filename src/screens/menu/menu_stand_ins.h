#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "screens/common/team_flag_image.h"

namespace engine::ui {
class Text;
}

// Stand-ins for subsystems the menu reaches but which have not landed: the coin header and the
// flag pictures. (Analytics and sharing are the platform services'.)
namespace KVX20 {

// A coin header: the ledger's balance in its text, refreshed every frame it is shown.
class CoinHeader : public engine::Behaviour {
public:
    engine::ui::Text* coinsText = nullptr;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();
};

}  // namespace KVX20
