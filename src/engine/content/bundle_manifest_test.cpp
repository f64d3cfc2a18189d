#include "engine/content/bundle_manifest.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/content/sha256.h"

// The sanitizers bring their own allocator: the heap is measured in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
#define CRICKET_COUNTS_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CRICKET_COUNTS_HEAP 0
#endif
#endif
#ifndef CRICKET_COUNTS_HEAP
#define CRICKET_COUNTS_HEAP 1
#endif

namespace {

std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

}  // namespace

#if CRICKET_COUNTS_HEAP
namespace {

void* Allocate(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void Release(void* p) noexcept {
    if (p != nullptr) {
        heapNow -= malloc_usable_size(p);
        std::free(p);
    }
}

}  // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
#endif

namespace engine::content {
namespace {

// The most the heap grew while `work` ran.
std::size_t PeakGrowth(const std::function<void()>& work) {
    const std::size_t before = heapNow.load();
    heapPeak = before;
    work();
    return heapPeak.load() - before;
}

// Text of about `bytes` made of `unit` repeated inside `open` ... `close`.
std::string Filled(const std::string& open, const std::string& unit, const std::string& close,
                   std::size_t bytes) {
    std::string text = open;
    text.reserve(bytes + unit.size() + close.size());
    while (text.size() + 2 * unit.size() + 1 + close.size() <= bytes) {
        text += unit;
        text += ',';
    }
    text += unit;
    return text + close;
}

std::string FileEntry(int i, const std::string& labels) {
    return R"({"path":"f/)" + std::to_string(i) + R"(.json","size":2,"sha256":")" + Sha256::Hex("{}") +
           R"(","labels":[)" + labels + "]}";
}

// A manifest of any shape, at its size limit, stays within eight times its text while it is
// parsed, whether it is accepted or not; the largest real manifest is accepted.
TEST(BundleManifest, ParsePeaksWithinEightTimesItsText) {
    if (!CRICKET_COUNTS_HEAP) {
        GTEST_SKIP() << "the sanitizer build keeps its own heap";
    }
    const std::size_t limit = kMaxManifestBytes;
    auto mostFiles = [](const std::string& labels) {
        std::string text = R"({"key":"ui","version":1,"files":[)";
        for (int i = 0; i < static_cast<int>(kMaxBundleFiles); ++i) {
            text += (i ? "," : "") + FileEntry(i, labels);
        }
        return text + "]}";
    };
    const std::string manyFiles = mostFiles(R"("Menu","Sprites","HD")");
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"empty arrays", Filled(R"({"key":"ui","version":1,"files":[)", "[]", "]}", limit), false},
        {"zeros", Filled("[", "0", "]", limit), false},
        {"empty objects", Filled("[", "{}", "]", limit), false},
        {"short texts", Filled("[", "\"a\"", "]", limit), false},
        {"members", Filled("{", "\"\":0", "}", limit), false},
        {"long keys", Filled("{", "\"" + std::string(40, 'k') + "\":[]", "}", limit), false},
        {"one long text", R"({"key":")" + std::string(limit - 12, 'x') + "\"}", false},
        {"labels",
         Filled(R"({"key":"ui","version":1,"files":[{"path":"a","size":0,"sha256":")" + Sha256::Hex("") +
                    R"(","labels":[)",
                "\"L\"", "]}]}", limit),
         false},
        {"too many files",
         Filled(R"({"key":"ui","version":1,"files":[)", FileEntry(1, "\"Menu\""), "]}", limit), false},
        {"the most files", manyFiles, true},
        {"the most files, eight labels", mostFiles(R"("a","b","c","d","e","f","g","h")"), true},
        {"the most files, a dozen labels", mostFiles(R"("a","b","c","d","e","f","g","h","i","j","k","l")"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.text.size(), limit);
        BundleManifest manifest;
        std::string error;
        bool accepted = false;
        const std::size_t peak =
            PeakGrowth([&] { accepted = BundleManifest::Parse(c.text, manifest, error); });
        EXPECT_EQ(accepted, c.accepted) << error;
        EXPECT_LE(peak, 8 * c.text.size())
            << "peak " << peak << " bytes for " << c.text.size() << " bytes of text ("
            << static_cast<double>(peak) / static_cast<double>(c.text.size()) << " times)";
        if (c.accepted) {
            EXPECT_EQ(manifest.files.size(), kMaxBundleFiles);
        }
    }
}

}  // namespace
}  // namespace engine::content
