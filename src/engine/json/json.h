#pragma once

// JSON for the engine and the game: a tree reader (Value, Parse) and records by their fields
// (ToJson, FromJson). No third-party header leaks through here.
#include "engine/json/record.h"
#include "engine/json/value.h"
