#include "engine/log/debug.h"

int main() {
    engine::Debug::Log("cricket: starting");
    return 0;
}
