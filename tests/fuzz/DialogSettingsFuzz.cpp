// Any bytes as the settings file the configuration dialog reads when it opens. The read
// takes the record and the current-parameters line exactly where the format puts them,
// and a file cut short inside its record, or whose first lines run on, leaves the
// dialog's record untouched. The stored preset in force is the text of the slot the
// record names, when the file holds that whole slot among those it counts, and nothing
// else.
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/ReaderChecks.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile settingsFile("PyroLum.cfg");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    settingsFile.write(bytes);
    checkDialogSettingsRead(settingsFile.path(), bytes);
    return 0;
}
