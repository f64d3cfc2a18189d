#include <string>

namespace Probe {

// The same qualified name as first.h's, defined differently: refused.
struct Twice {
    std::string b;
};

namespace {

// Each file's own.
struct Hidden {};

}  // namespace

int Count() {
    struct Local {
        int n = 1;
    };
    const char* text = "class Quoted {";
    return Local{}.n + static_cast<int>(text[0]);
}

}  // namespace Probe

namespace {

struct Hidden {};

}  // namespace
