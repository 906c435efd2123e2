// Any bytes as a preset file, read into a library that may already be full (or hold a
// count no caller should set). A read takes the next free slot only: its second line,
// cut to what a slot holds, with zeros after it (none when the first line runs on); no
// other slot changes, and the slot's
// list name is the text from the second character up to the first ">". A
// full library refuses the file and changes nothing.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/PresetFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr size_t listNameLimit = 254;

void checkListName(const std::string& listName, const char* slot) {
    fuzzCheck(listName.size() <= listNameLimit, "a list name has at most 254 characters");
    if (slot[0] == '\0') {
        fuzzCheck(listName.empty(), "an empty slot has an empty name");
        return;
    }
    fuzzCheck(std::memcmp(listName.data(), slot + 1, listName.size()) == 0,
              "the name is the text from its second character on");
    fuzzCheck(listName.find('>') == std::string::npos, "the name stops before the first \">\"");
    const char after = slot[1 + listName.size()];
    fuzzCheck(after == '>' || after == '\0' || listName.size() == listNameLimit,
              "the name runs up to the first \">\", the end of the text or its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile presetFile("x.pyl");
    FuzzBytes input(data, size);
    // Below 0, within the library, at its last slots and past its end.
    const int32_t countBefore = static_cast<int32_t>(input.byte()) - 64;
    const std::string bytes = input.rest();
    presetFile.write(bytes);

    // Slots with texts in them, as a running library has.
    const std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();
    for (const char* text : builtinPresetTexts)
        library->append(text);
    library->presetCount = countBefore;
    const std::vector<char> libraryBefore(library->slots, library->slots + sizeof library->slots);

    const int32_t taken = appendPresetFile(presetFile.dir(), presetFile.name(), *library);
    const std::optional<std::string> expected = modelPresetText(bytes);
    const bool hasFreeSlot = countBefore >= 0 && countBefore < presetSlotCount;
    fuzzCheck((taken != -1) == (hasFreeSlot && expected.has_value()),
              "a file is read exactly when the library has a free slot and the file a second line");
    if (taken == -1) {
        fuzzCheck(library->presetCount == countBefore &&
                      std::memcmp(library->slots, libraryBefore.data(), libraryBefore.size()) == 0,
                  "a refused file changes nothing");
        return 0;
    }
    fuzzCheck(taken == countBefore, "the file takes slot presetCount");

    const size_t slotStart = static_cast<size_t>(countBefore) * presetSlotSize;
    const char* slot = library->slots + slotStart;
    fuzzCheck(std::memcmp(slot, expected->data(), expected->size()) == 0 &&
                  std::all_of(slot + expected->size(), slot + presetSlotSize, [](char c) { return c == '\0'; }),
              "the slot holds line 2 as far as it fits, and zeros after it");
    fuzzCheck(std::memcmp(library->slots, libraryBefore.data(), slotStart) == 0 &&
                  std::memcmp(slot + presetSlotSize, libraryBefore.data() + slotStart + presetSlotSize,
                              libraryBefore.size() - slotStart - presetSlotSize) == 0,
              "no other slot changes");
    fuzzCheck(library->presetCount == countBefore + 1, "the slot is counted");
    checkListName(library->slotName(taken), slot);
    return 0;
}
