// One fuzzer for each loader: BRAKKAN_FUZZ_TARGET names it when the program is built.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/data_folder.h"
#include "fuzz/targets.h"

namespace {

// Removes the folder when the fuzzer ends.
struct Scratch {
    std::string folder = "/dev/shm/brakkan-fuzz-XXXXXX";
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Scratch() = default;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

// The data folder in memory where there is one, as the save and preference targets write and sync at every input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static Scratch scratch;
    if (mkdtemp(scratch.folder.data()) != nullptr) {
        DataFolder::SetPath(scratch.folder);
    } else {
        scratch.folder.clear();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::Target* const target = Fuzz::FindTarget(BRAKKAN_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target is named %s\n", BRAKKAN_FUZZ_TARGET);
        std::abort();
    }
    target->run({data, size});
    return 0;
}
