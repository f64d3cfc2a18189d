#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/prefs.h"

// Typed access to the preference store: every call goes straight to the store, which persists it.
// Booleans are stored as the integers 0 and 1. The writes answer whether they were stored.
class SaveManager {
public:
    static bool SetInt(std::string_view key, int val);
    static bool SetFloat(std::string_view key, float val);
    static bool SetString(std::string_view key, std::string_view val);
    static bool SetBool(std::string_view key, bool val);
    static int GetInt(std::string_view key, int defaultVal);
    static float GetFloat(std::string_view key, float defaultVal);
    static std::string GetString(std::string_view key, std::string_view defaultVal);
    // Any non-zero integer reads as true.
    static bool GetBool(std::string_view key, bool val);
    static bool HasKey(std::string_view key);
    // What the key's row holds (Other: a row the getters cannot read, which they answer as missing).
    static engine::Prefs::Kind KindOf(std::string_view key);
    static bool DeleteKey(std::string_view key);

    // Writes that belong together: all of them are stored when the batch commits, or none when
    // one failed. Put a "done" flag last, so it is never stored without what it stands for.
    using Batch = engine::Prefs::Batch;
    [[nodiscard]] static Batch BeginBatch();
    // False when the store could not be opened and lives in memory for this run: nothing the
    // player does now is kept. Problem() says why (empty while the store saves).
    static bool IsPersistent();
    static std::string Problem();
#ifdef CRICKET_DEVELOPER_TOOLS
    // Removes every key of the store. A developer tool: not in release builds.
    static void ClearSaveData();
#endif
};
