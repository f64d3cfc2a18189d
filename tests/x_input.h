#pragma once

// Real X input for the window tests, through xdotool (scripts/deps.sh installs it).
#include <cstdio>
#include <string>

namespace game_tests {

// Runs xdotool; its output, empty on failure.
inline std::string Xdotool(const std::string& args) {
    std::string out;
    if (FILE* p = ::popen(("xdotool " + args + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof(buffer), p) != nullptr) {
            out += buffer;
        }
        if (::pclose(p) != 0) {
            out.clear();
        }
    }
    return out;
}

// The id of the window with exactly this title, empty when there is none.
inline std::string WindowNamed(const std::string& title) {
    std::string id = Xdotool("search --name '^" + title + "$'");
    return id.substr(0, id.find('\n'));
}

}  // namespace game_tests
