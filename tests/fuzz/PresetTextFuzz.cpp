// Any bytes as a preset text. Reading never faults and never reads past the text, keeps
// the six divisors of the engine at 1 or more, and what it reads comes back unchanged
// when written as a parameter string and read again.
#include "tests/fuzz/EngineParams.h"
#include "tests/fuzz/FuzzCheck.h"
#include "render/PresetParams.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer's copy of the input ends exactly after its last byte, with no zero byte:
    // the bounded reader must stop at size.
    const char* unterminated = reinterpret_cast<const char*>(data);
    const PresetParams bounded = parsePresetText(unterminated, size);
    const std::string text(unterminated, size);
    const PresetParams whole = parsePresetText(text.c_str());
    fuzzCheck(sameParams(bounded, whole), "a bounded read stops where the zero byte would");

    for (int32_t value :
         {whole.redRange, whole.greenRange, whole.blueRange, whole.ringWidth, whole.radialX, whole.radialY})
        fuzzCheck(value >= 1, "ranges, ring width and angular divisors are at least 1");

    const std::string written = "<name>" + formatPresetParams(whole);
    fuzzCheck(sameParams(parsePresetText(written.c_str()), whole), "a written text reads back the same values");
    return 0;
}
