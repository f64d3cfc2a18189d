/*
 * Classes a bowling style as left-arm when its enumerator's name contains "LeftArm", so renaming
 * an enumerator can change the answer.
 */
#include "cricketers/cricketer_types.h"

#include <string_view>

namespace GameConsts {

bool IsLeftArmBowler(BowlingStyle style) {
    return EnumName(style).find("LeftArm") != std::string_view::npos;
}

}  // namespace GameConsts
