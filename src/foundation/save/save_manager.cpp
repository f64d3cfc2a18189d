/*
 * Passes typed reads and writes of saved values straight to the default preference store and keeps
 * no state of its own.
 */
#include "foundation/save/save_manager.h"

#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"

namespace {
// Asked for on each call and not cached, because ConfigureDefault can point the default store at
// another folder while the program runs.
engine::Prefs& Store() {
    return engine::Prefs::Default();
}
}  // namespace

bool SaveManager::SetInt(std::string_view key, int val) {
    return Store().SetInt(key, val);
}
bool SaveManager::SetFloat(std::string_view key, float val) {
    return Store().SetFloat(key, val);
}
bool SaveManager::SetString(std::string_view key, std::string_view val) {
    return Store().SetString(key, val);
}
// Stored as an integer, so the key shares its type with SetInt and GetInt on it gives 1 or 0.
bool SaveManager::SetBool(std::string_view key, bool val) {
    return Store().SetInt(key, val ? 1 : 0);
}
int SaveManager::GetInt(std::string_view key, int defaultVal) {
    return Store().GetInt(key, defaultVal);
}
float SaveManager::GetFloat(std::string_view key, float defaultVal) {
    return Store().GetFloat(key, defaultVal);
}
bool SaveManager::IsPersistent() {
    return Store().IsPersistent();
}
std::string SaveManager::Problem() {
    return Store().Problem();
}
std::string SaveManager::GetString(std::string_view key, std::string_view defaultVal) {
    return Store().GetString(key, defaultVal);
}
// The default travels through the same 1 or 0 form, and any stored integer other than 0 reads as
// true.
bool SaveManager::GetBool(std::string_view key, bool val) {
    return Store().GetInt(key, val ? 1 : 0) != 0;
}
bool SaveManager::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
engine::Prefs::Kind SaveManager::KindOf(std::string_view key) {
    return Store().KindOf(key);
}
bool SaveManager::DeleteKey(std::string_view key) {
    return Store().DeleteKey(key);
}
SaveManager::Batch SaveManager::BeginBatch() {
    return Store().BeginBatch();
}

#ifdef CRICKET_DEVELOPER_TOOLS
// Empties the whole store, including keys written without SaveManager.
void SaveManager::ClearSaveData() {
    Store().DeleteAll();
    engine::Debug::LogDebug("Deleted All Playerprefs Keys");
}
#endif
