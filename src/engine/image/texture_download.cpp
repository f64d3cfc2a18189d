/*
 * Sends a size-limited request and, when it completes, decodes the reply into a new texture for
 * the callback.
 */
#include "engine/image/texture_download.h"

namespace engine::image {

std::shared_ptr<net::HttpRequest> DownloadTexture(net::Http& http, const std::string& url,
                                                  std::function<void(std::shared_ptr<Texture2D>)> callback,
                                                  std::int64_t maxBytes) {
    net::HttpRequestOptions options;
    options.url = url;
    options.maxResponseBytes = maxBytes;
    auto request = http.Send(std::move(options));
    request->OnComplete([callback = std::move(callback)](net::HttpRequest& done) {
        // An error status gives no callback even if its body is a valid picture.
        if (done.IsError() || done.IsHttpError() || !callback) {
            return;
        }
        auto texture = std::make_shared<Texture2D>();
        if (!texture->LoadImage(done.Text())) {
            return;
        }
        // Ownership passes to the callback; nothing here keeps the texture.
        callback(std::move(texture));
    });
    return request;
}

}  // namespace engine::image
