#pragma once

#include <memory>
#include <string>

#include "engine/content/bundle_cache.h"

// How the game loads a content bundle by (key, link, version), through the engine's content
// loader. The key and link are checked first (ContentPaths::IsSafeKey, IsAllowedContentLink). A
// file link to a folder inside the content folder ("file:bundles/CommonResources") is a built-in
// bundle, read in place through engine::content::Resources with no signature; any other link
// names a packed bundle (tools/pack-bundles) fetched into the shared bundle cache at
// ContentPaths::CacheRoot(), where a cached copy of the same key and version is used without a
// download, the manifest must be signed with the content settings' bundle signing key, and every
// file is checked against its SHA-256 before use. The request completes inside a later frame, or
// at once when refused or read in place.
namespace BundleLoader {

std::shared_ptr<engine::content::BundleRequest> LoadFromCacheOrDownload(const std::string& key,
                                                                        const std::string& url, int version);

}  // namespace BundleLoader
