#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace KVX20 {

// A flag picture drawn from a flag sheet's record (its bands' colours and their direction) as
// coloured bands under this widget, with the emblem as a small square in the middle.
class TeamFlagImage : public engine::Behaviour {
public:
    // False (and the old picture kept) when the sheet or the flag is missing.
    bool ShowFlag(const std::string& sheetPath, const std::string& flagName);
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};

}  // namespace KVX20
