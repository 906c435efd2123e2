// Any bytes as a preset file, read into a library that may already be full (or hold a
// count no caller should set). A read takes the next free slot only: its second line,
// cut to what a slot holds, with zeros after it; no other slot changes, and the slot's
// list name is the text from the second character up to the first ">". A
// full library refuses the file and changes nothing.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "settings/PresetFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t listNameLimit = 254;

// Line 2 as a slot keeps it: through its line feed, at most presetSlotSize - 1 bytes.
std::string secondLine(const std::string& file) {
    const size_t firstFeed = file.find('\n');
    if (firstFeed == std::string::npos)
        return {};
    const size_t start = firstFeed + 1;
    const size_t feed = file.find('\n', start);
    const size_t length = (feed == std::string::npos ? file.size() : feed + 1) - start;
    return file.substr(start, std::min(length, static_cast<size_t>(presetSlotSize - 1)));
}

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
    const bool hasFreeSlot = countBefore >= 0 && countBefore < presetSlotCount;
    fuzzCheck((taken != -1) == hasFreeSlot, "a file is read exactly when the library has a free slot");
    if (taken == -1) {
        fuzzCheck(library->presetCount == countBefore &&
                      std::memcmp(library->slots, libraryBefore.data(), libraryBefore.size()) == 0,
                  "a refused file changes nothing");
        return 0;
    }
    fuzzCheck(taken == countBefore, "the file takes slot presetCount");

    const size_t slotStart = static_cast<size_t>(countBefore) * presetSlotSize;
    const char* slot = library->slots + slotStart;
    const std::string expected = secondLine(bytes);
    fuzzCheck(std::memcmp(slot, expected.data(), expected.size()) == 0 &&
                  std::all_of(slot + expected.size(), slot + presetSlotSize, [](char c) { return c == '\0'; }),
              "the slot holds line 2 as far as it fits, and zeros after it");
    fuzzCheck(std::memcmp(library->slots, libraryBefore.data(), slotStart) == 0 &&
                  std::memcmp(slot + presetSlotSize, libraryBefore.data() + slotStart + presetSlotSize,
                              libraryBefore.size() - slotStart - presetSlotSize) == 0,
              "no other slot changes");
    fuzzCheck(library->presetCount == countBefore + 1, "the slot is counted");
    checkListName(library->slotName(taken), slot);
    return 0;
}
