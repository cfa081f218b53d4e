// libFuzzer's entry points for one target, chosen by TARVEL_FUZZ_TARGET when compiled.
#include "targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarvel::fuzz::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tarvel::fuzz::TARVEL_FUZZ_TARGET(data, size);
}
