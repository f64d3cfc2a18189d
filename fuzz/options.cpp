// The command line: any arguments (the input split at NUL bytes) are refused with a reason or
// read into options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"cricket"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) {
        argv.push_back(w.c_str());
    }
    cricket::Options options;
    std::string error;
    if (!cricket::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    (void)cricket::ResolveDataDir(options);
    return 0;
}
