// The redaction of links for the log. The input is a link's parts (scheme, user, host, path, split
// at NUL bytes) and a secret put in its password, query and fragment: the redacted form never
// holds the secret, redacting it again changes nothing, and a link with no secret is unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/url.h"

namespace {

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t nul = input.find('\0', start);
        parts.push_back(
            input.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        if (nul == std::string_view::npos) {
            return parts;
        }
        start = nul + 1;
    }
}

// Characters a password, a query value and a fragment may all hold as they are.
bool SecretChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool Lower(std::string_view text) {
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::net::RedactUrl;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> parts = Split(input);
    auto part = [&](std::size_t i) { return i < parts.size() ? std::string(parts[i]) : std::string(); };
    // Any text: redacting twice is redacting once.
    const std::string once = RedactUrl(input);
    if (RedactUrl(once) != once) {
        std::abort();
    }
    const std::string scheme = part(0), user = part(1), host = part(2), path = part(3), secret = part(4);
    const std::string plain = scheme + "://" + host + path;
    const std::string redactedPlain = RedactUrl(plain);
    if (RedactUrl(redactedPlain) != redactedPlain) {
        std::abort();
    }
    // No user, query or fragment, already in lower case and with a path: nothing to take out.
    if (redactedPlain != "<invalid url>" && Lower(scheme) && Lower(host) && path.starts_with('/') &&
        plain.find_first_of("@?#") == std::string::npos && host.find_first_of(":[]") == std::string::npos &&
        redactedPlain != plain) {
        std::abort();
    }
    // The secret goes where a link's secrets go only when the parts around it are what they say.
    const bool schemeOk =
        !scheme.empty() &&
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") ==
            std::string::npos;
    if (secret.size() < 4 || !schemeOk || user.find_first_of("/?#@:") != std::string::npos ||
        host.find_first_of("/?#@") != std::string::npos || path.find_first_of("?#") != std::string::npos ||
        (!path.empty() && !path.starts_with('/'))) {
        return 0;
    }
    for (char c : secret) {
        if (!SecretChar(c)) {
            return 0;
        }
    }
    const std::string link =
        scheme + "://" + user + ":" + secret + "@" + host + path + "?k=" + secret + "#" + secret;
    const std::string redacted = RedactUrl(link);
    // Unless the link's own host or path spell the secret, the redacted form does not (its own
    // marker words aside).
    std::string shown = redacted == "<invalid url>" ? std::string() : redacted;
    if (shown.ends_with("?<redacted>")) {
        shown.resize(shown.size() - std::string_view("?<redacted>").size());
    }
    if (redactedPlain.find(secret) == std::string::npos &&
        (scheme + host + path).find(secret) == std::string::npos && shown.find(secret) != std::string::npos) {
        std::abort();
    }
    if (RedactUrl(redacted) != redacted) {
        std::abort();
    }
    return 0;
}
