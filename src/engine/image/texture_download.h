#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/image/texture2d.h"
#include "engine/net/http.h"

namespace engine::image {

// Fetches a picture (PNG or JPEG) by URL. The callback runs inside Http::Poll with the new
// texture, and only when the reply held a picture: a failed request, an error status or bytes
// that do not decode give no callback (the request tells why).
std::shared_ptr<net::HttpRequest> DownloadTexture(net::Http& http, const std::string& url,
                                                  std::function<void(std::shared_ptr<Texture2D>)> callback,
                                                  std::int64_t maxBytes = 16ll * 1024 * 1024);

}  // namespace engine::image
