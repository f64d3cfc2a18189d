#include "foundation/content/graphics_tier.h"

#include <mutex>
#include <utility>

namespace {

struct Answer {
    std::mutex lock;
    const void* owner = nullptr;
    std::function<bool()> isHD;
};

Answer& Installed() {
    static Answer answer;
    return answer;
}

}  // namespace

namespace GraphicsTier {

void Install(const void* owner, std::function<bool()> isHD) {
    Answer& a = Installed();
    std::lock_guard<std::mutex> hold(a.lock);
    a.owner = owner;
    a.isHD = std::move(isHD);
}

void Clear(const void* owner) {
    Answer& a = Installed();
    std::lock_guard<std::mutex> hold(a.lock);
    if (a.owner == owner) {
        a.owner = nullptr;
        a.isHD = nullptr;
    }
}

bool IsHD() {
    Answer& a = Installed();
    std::function<bool()> isHD;
    {
        std::lock_guard<std::mutex> hold(a.lock);
        isHD = a.isHD;
    }
    return isHD && isHD();
}

}  // namespace GraphicsTier
