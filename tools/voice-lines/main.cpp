// Speaks the commentary lines of the content into clips at build time, and writes beside each
// clip its asset (file, length, text). A line that cannot be spoken gets no clip and no asset: the
// game shows it as text and the clip test names it.
//
//   voice-lines <espeak-ng> <Lines.json> <out folder> <scratch folder> [jobs]
//
// Clips are spoken into the scratch folder (in the build tree) and renamed into the content, so
// the content folder never holds a file that is about to vanish while a test copies it (unless the
// build tree is on another file system, where each file is copied in beside its place first).
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/json/value.h"

extern char** environ;

namespace {

struct Line {
    std::string stem;  // <Value>_<n>
    std::string text;
};

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(c) >= 0x20) {
            out += c;
        }
    }
    return out;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One fixed voice for every line, so the build writes the same clips each time.
pid_t Speak(const std::string& espeak, const std::string& text, const std::string& wav) {
    std::vector<std::string> args = {espeak, "-v", "en-gb", "-s", "160", "-p", "40", "-w", wav, "--", text};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: voice-lines <espeak-ng> <Lines.json> <out folder> <scratch folder> [jobs]\n");
        return 2;
    }
    const std::string espeak = argv[1];
    const std::filesystem::path out = argv[3];
    const std::filesystem::path scratch = argv[4];
    const size_t jobs = argc > 5 ? static_cast<size_t>(std::max(1, std::atoi(argv[5]))) : 4;
    const std::vector<uint8_t> bytes = ReadAll(argv[2]);
    std::string error;
    auto doc = engine::json::TryParse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!doc || !doc->IsObject()) {
        std::fprintf(stderr, "voice-lines: %s is not a JSON object: %s\n", argv[2], error.c_str());
        return 1;
    }
    std::vector<Line> lines;
    for (const std::string& key : doc->Keys()) {
        const engine::json::Value& list = (*doc)[key];
        if (!list.IsArray()) {
            std::fprintf(stderr, "voice-lines: %s: not a list of lines\n", key.c_str());
            return 1;
        }
        for (size_t i = 0; i < list.Count(); ++i) {
            const std::string* text = list[i].TryString();
            if (!text || text->empty()) {
                std::fprintf(stderr, "voice-lines: %s line %zu is not text\n", key.c_str(), i + 1);
                return 1;
            }
            lines.push_back({key + "_" + std::to_string(i + 1), *text});
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::create_directories(scratch, ec);

    // Spoken a few at a time; each clip is written under a temporary name and renamed, so two
    // builds writing the same folder never leave half a clip.
    const std::string tag = ".tmp" + std::to_string(getpid());
    // Into place whole; a scratch folder on another file system is copied in under a temporary
    // name in the content first (rename within one folder is still whole).
    auto place = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code failed;
        std::filesystem::rename(from, to, failed);
        if (failed) {
            const std::filesystem::path near = to.string() + tag;
            failed.clear();
            std::filesystem::copy_file(from, near, std::filesystem::copy_options::overwrite_existing, failed);
            if (!failed) {
                std::filesystem::rename(near, to, failed);
            }
            std::filesystem::remove(near, ec);
            std::filesystem::remove(from, ec);
        }
        return !failed;
    };
    int unvoiced = 0;
    size_t next = 0;
    std::map<pid_t, size_t> running;
    auto finish = [&](size_t index, bool ok) {
        const Line& line = lines[index];
        const std::filesystem::path wav = out / (line.stem + ".wav");
        const std::filesystem::path tmp = scratch / (line.stem + ".wav" + tag);
        std::optional<engine::AudioClipInfo> info;
        if (ok) {
            info = engine::ReadWavInfo(ReadAll(tmp), &error);
        }
        if (!info || info->frequency <= 0 || info->samples <= 0 || !place(tmp, wav)) {
            std::fprintf(stderr, "voice-lines: warning: no clip for %s (\"%s\")\n", line.stem.c_str(),
                         line.text.c_str());
            std::filesystem::remove(tmp, ec);
            std::filesystem::remove(wav, ec);
            std::filesystem::remove(out / (line.stem + ".json"), ec);
            ++unvoiced;
            return;
        }
        const double seconds = static_cast<double>(info->samples) / info->frequency;
        char length[32];
        std::snprintf(length, sizeof length, "%.4f", seconds);
        const std::filesystem::path asset = out / (line.stem + ".json");
        const std::filesystem::path assetTmp = scratch / (line.stem + ".json" + tag);
        {
            std::ofstream f(assetTmp, std::ios::trunc);
            f << "{\"name\": \"" << line.stem << "\", \"file\": \"" << line.stem
              << ".wav\", \"length\": " << length << ", \"text\": \"" << Escape(line.text) << "\"}\n";
        }
        if (!place(assetTmp, asset)) {
            std::fprintf(stderr, "voice-lines: warning: no asset for %s\n", line.stem.c_str());
            std::filesystem::remove(wav, ec);
            ++unvoiced;
        }
    };
    while (next < lines.size() || !running.empty()) {
        while (next < lines.size() && running.size() < jobs) {
            const std::string tmp = (scratch / (lines[next].stem + ".wav" + tag)).string();
            const pid_t pid = Speak(espeak, lines[next].text, tmp);
            if (pid < 0) {
                finish(next, false);
            } else {
                running[pid] = next;
            }
            ++next;
        }
        if (running.empty()) {
            continue;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        auto it = running.find(done);
        if (it == running.end()) {
            continue;
        }
        finish(it->second, WIFEXITED(status) && WEXITSTATUS(status) == 0);
        running.erase(it);
    }

    // Clips of lines no longer in the content go.
    std::set<std::string> keep;
    for (const Line& line : lines) {
        keep.insert(line.stem + ".wav");
        keep.insert(line.stem + ".json");
    }
    for (const auto& entry : std::filesystem::directory_iterator(out, ec)) {
        const std::string name = entry.path().filename().string();
        if (!keep.contains(name) && name.find(".tmp") == std::string::npos) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    std::printf("voice-lines: %zu lines, %d without a clip\n", lines.size(), unvoiced);
    return 0;
}
