#pragma once

#include <functional>

// The graphics tier the content is read in. The shell, which measures the device, answers: the
// content and the server's links below it ask here instead of reaching up for the shell. Lite
// while no one answers.
namespace GraphicsTier {

// `isHD` answers from now on, until cleared by the same `owner`.
void Install(const void* owner, std::function<bool()> isHD);
// Clears the answer if `owner` installed it (a later owner's answer stays).
void Clear(const void* owner);
bool IsHD();

}  // namespace GraphicsTier
