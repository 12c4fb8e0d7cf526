// One fuzzer for each loader: BRAKKAN_FUZZ_TARGET names it when the program is built.

#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::Target* const target = Fuzz::FindTarget(BRAKKAN_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target is named %s\n", BRAKKAN_FUZZ_TARGET);
        std::abort();
    }
    target->run({data, size});
    return 0;
}
