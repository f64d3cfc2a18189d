#pragma once

#include <memory>
#include <string>

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

// Reads a content table (a record with kBundle, kPath and Read(json, error)) through the bundles
// into `into`, which keeps its built-in values when the table is missing or refused; either is
// logged under `who`.
template <class Table>
void LoadContentTable(const std::string& who, const std::string& what, Table& into) {
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        Table::kBundle, Table::kPath,
        [who, what, &into](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            std::string error;
            if (asset == nullptr) {
                engine::Debug::LogWarning(who + " : no " + what +
                                          " in the content; the built-in one is used");
            } else if (!into.Read(asset->Json(), error)) {
                engine::Debug::LogError(who + " : the " + what + " is refused (" + error +
                                        "); the built-in one is used");
            }
        }));
}
