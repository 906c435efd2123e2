// The readers of the program's files given files far beyond any sound one: the fuzzer's
// bytes, then a terabyte of zeros (a sparse file) or 64 KiB of one byte again and again.
// Each reader comes to its end at once, and gives what the format's rules make of the
// file's first bytes: the dialog's and the saver's read of the settings file, and the
// preset file reader's. A reader that followed such a file would never end, which
// libFuzzer reports as a finding.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/ReaderChecks.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/PresetFile.h"

#include <optional>
#include <string>
#include <unistd.h>

namespace {

// More than any reader may look at: the two lines, the record, the current-parameters
// line and 127 slots, each line with its skip.
constexpr size_t tailSize = 65536;
constexpr off_t sparseSize = off_t{1} << 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile file("Huge.pyl");
    FuzzBytes input(data, size);
    // 0: zeros without end; any other value: that byte repeated.
    const char repeated = static_cast<char>(input.byte());
    const std::string head = input.rest();
    // As much of the file as any reader may see; a sparse file goes on with zeros.
    const std::string bytes = head + std::string(tailSize, repeated);
    if (repeated == '\0') {
        file.write(head);
        fuzzCheck(truncate(file.path().c_str(), sparseSize) == 0, "the file grows to a terabyte");
    } else {
        file.write(bytes);
    }

    checkDialogSettingsRead(file.path(), bytes);
    checkSaverSettingsRead(file.path(), bytes);
    fuzzCheck(readPresetText(file.dir(), file.name()) == modelPresetText(bytes),
              "a preset file gives its second line as a slot holds it, or nothing after a first line that runs on");
    return 0;
}
