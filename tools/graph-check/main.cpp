// graph-check: loads animator controller assets and reports unreachable states, undeclared
// parameters and states without a way out.
//
//   graph-check FILE|DIR...
//
// A directory is searched recursively for JSON documents with "kind": "AnimatorController";
// a file is checked whatever its kind. Exits 1 when any asset is invalid or has a finding.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph_check.h"
#include "engine/log/debug.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Returns the number of findings (an unreadable or invalid asset counts as one).
int Check(const fs::path& path, const std::string& text) {
    std::string error;
    const auto controller = engine::ParseAnimatorController(text, error);
    if (!controller) {
        std::cout << path.string() << ": invalid controller: " << error << "\n";
        return 1;
    }
    const auto issues = engine::CheckAnimatorGraph(*controller);
    for (const engine::GraphIssue& issue : issues) {
        std::cout << path.string() << ": layer \"" << issue.layer << "\": " << issue.message << "\n";
    }
    return static_cast<int>(issues.size());
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetConsoleEnabled(false);
    if (argc < 2) {
        std::cerr << "usage: graph-check FILE|DIR...\n";
        return 2;
    }
    int checked = 0;
    int findings = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path target(argv[i]);
        std::error_code ec;
        if (fs::is_directory(target, ec)) {
            std::vector<fs::path> files;
            for (auto it = fs::recursive_directory_iterator(target, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (it->is_regular_file(ec) && it->path().extension() == ".json") {
                    files.push_back(it->path());
                }
            }
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                std::string text;
                if (ReadFile(file, text) && engine::IsAnimatorControllerDocument(text)) {
                    ++checked;
                    findings += Check(file, text);
                }
            }
        } else {
            std::string text;
            if (!ReadFile(target, text)) {
                std::cout << target.string() << ": cannot be read\n";
                ++findings;
                continue;
            }
            ++checked;
            findings += Check(target, text);
        }
    }
    std::cout << checked << " controller(s) checked, " << findings << " finding(s)\n";
    return findings == 0 ? 0 : 1;
}
