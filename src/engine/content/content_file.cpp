/*
 * Reads files below a folder under two different link rules. ReadContentFile lets links be
 * followed and then asks StaysUnderRoot whether the real place is still inside the root.
 * OpenFileBelow follows no link below the root: it walks the path one directory descriptor at a
 * time, and ReadFileBelow reads from the descriptor it returns. Both routes first put the path
 * through IsSafeAssetPath, and failures come back as false or -1 with a reason in error.
 */
#include "engine/content/content_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"

namespace engine::content {
namespace fs = std::filesystem;

bool StaysUnderRoot(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    // Compares whole path elements, not characters: /a/content2/x is not under /a/content, because
    // "content2" differs from "content". The root itself counts as under the root.
    auto mismatch = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return mismatch.first == realRoot.end();
}

bool ReadContentFile(const fs::path& root, std::string_view path, std::string& bytes, std::string& error,
                     std::uint64_t maxBytes) {
    std::string why;
    if (!IsSafeAssetPath(path, &why)) {
        error = "resource path leaves the content root: " + std::string(path) + " (" + why + ")";
        return false;
    }
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) {
        error = "content root not found: " + root.string();
        return false;
    }
    const fs::path file = root / std::string(path);
    // Tested before the containment check so that a missing file is reported as not found, not as
    // leaving the root.
    if (!fs::is_regular_file(file, ec)) {
        error = "resource not found: " + std::string(path);
        return false;
    }
    if (!StaysUnderRoot(root, file)) {
        error = "resource path leaves the content root: " + std::string(path);
        return false;
    }
    if (!ReadWholeFile(file, bytes, maxBytes)) {
        error = "cannot read " + std::string(path) + " (unreadable or larger than " +
                std::to_string(maxBytes) + " bytes)";
        return false;
    }
    return true;
}

namespace {

std::string OpenError(std::string_view part, int error) {
    // O_NOFOLLOW reports a link as ELOOP, while O_DIRECTORY reports anything that is not a
    // directory as ENOTDIR, so one message covers both.
    switch (error) {
        case ELOOP:
        case ENOTDIR:
            return "\"" + std::string(part) + "\" is a symbolic link or not what its path says";
        case ENOENT:
            return "\"" + std::string(part) + "\" is missing";
        default:
            return "cannot open \"" + std::string(part) + "\": " + std::generic_category().message(error);
    }
}

}  // namespace

// For "UI/Menu.json" the first round opens "UI" as a directory and the second opens "Menu.json"
// inside it. Each step is relative to the descriptor already held, so renaming or swapping a
// parent meanwhile cannot redirect the walk. One directory is open at a time, and the caller must
// close the descriptor returned.
int OpenFileBelow(const fs::path& root, std::string_view path, std::string& error) {
    if (!IsSafeAssetPath(path, &error)) {
        return -1;
    }
    int dir = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = OpenError(root.string(), errno);
        return -1;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string part(
            path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start));
        if (slash == std::string_view::npos) {
            // Non-blocking, so a FIFO put in a file's place cannot hold the reader.
            const int fd = ::openat(dir, part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            // Saved before close, which may overwrite errno.
            const int openErrno = errno;
            ::close(dir);
            if (fd < 0) {
                error = OpenError(path, openErrno);
                return -1;
            }
            struct stat info {};
            // Asks about the opened descriptor, not the path, so the answer holds for the very
            // file that will be read.
            if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
                ::close(fd);
                error = "\"" + std::string(path) + "\" is not a regular file";
                return -1;
            }
            return fd;
        }
        const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int openErrno = errno;
        ::close(dir);
        if (next < 0) {
            error = OpenError(path.substr(0, slash), openErrno);
            return -1;
        }
        dir = next;
        start = slash + 1;
    }
}

bool ReadFileBelow(const fs::path& root, std::string_view path, std::string& bytes, std::uint64_t maxBytes,
                   std::string& error) {
    const int fd = OpenFileBelow(root, path, error);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The limit is checked before the buffer is sized, so an oversized file costs no memory.
    if (::fstat(fd, &info) != 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = "\"" + std::string(path) + "\" is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver only part of what was asked, hence the loop. An interrupted call is
        // retried; a result of 0 before the expected size means the file shrank, and the count
        // check below turns that into a failure.
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    if (done != bytes.size()) {
        error = "cannot read \"" + std::string(path) + "\"";
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace engine::content
