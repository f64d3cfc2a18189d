#include "engine/render/png_write.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log/debug.h"

namespace engine::render {
namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Every write, the flush to the disk and the close are checked: a full disk reports itself
// only at one of them.
bool WriteFile(const std::string& path, const std::string& bytes, int flags, bool sync, std::string& why) {
    const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        why = std::strerror(error);
    }
    return ok;
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::LogError("Screenshot: nothing to save");
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4) || png.empty()) {
        Debug::LogError("Screenshot: cannot encode the picture");
        return false;
    }
    std::string why;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // A device or a pipe is written in place: renaming over it would replace the node.
        if (!WriteFile(path, png, O_TRUNC, false, why)) {
            Debug::LogError("Screenshot: cannot write " + path + ": " + why);
            return false;
        }
        return true;
    }
    // A picture is whole or absent: a half-written file never takes the old one's place.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    if (!WriteFile(temporary, png, O_CREAT | O_EXCL, true, why)) {
        ::unlink(temporary.c_str());
        Debug::LogError("Screenshot: cannot write " + path + ": " + why);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temporary.c_str());
        Debug::LogError("Screenshot: cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace engine::render
