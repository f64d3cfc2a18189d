#pragma once

namespace KVX20 {

// The end screens as layout components: "ScoreBoardUI" and "GameOverUI" (with "recordsCount",
// the rows of each top-performer list, 1 to 11).
void RegisterStatsScreenComponents();

}  // namespace KVX20
