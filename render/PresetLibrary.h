// A preset library: 128 slots of 255 bytes, each holding one zero-terminated preset text,
// and the count of slots in use. A plain value: the engine holds one for its random
// picks, the settings file stores the slots in use as one block, and the file layer
// fills one from the preset files without any engine.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "render/PresetParams.h"

class PresetLibrary {
public:
    // Slot after slot, presetSlotSize bytes each; only the functions below know where a
    // slot lies. Bytes that no text uses are 0.
    char slots[presetSlotCount * presetSlotSize];
    // Slots in use, from slot 0. Public, as the windows keep it; the functions below hold
    // any value to the library's size.
    int32_t presetCount;

    // No slots in use and every byte 0.
    PresetLibrary();

    // A slot number k is 0 <= k < presetSlotCount.
    //
    // presetCount held to the library: 0 .. presetSlotCount.
    int32_t usedSlots() const;
    // Slot k's text: up to its zero byte, and never past the slot's end.
    std::string_view slot(int32_t k) const;
    // The name the preset list shows for slot k (presetListName).
    std::string slotName(int32_t k) const;
    // Slot k's text read as preset parameters.
    PresetParams slotParams(int32_t k) const;
    // No slots (presetCount 0) and every byte 0, so that a library saved whole holds no
    // leftovers of the texts it held before.
    void clear();
    // Puts text into slot presetCount, zeros after it, and counts the slot. The slot's
    // number, or -1 and nothing changed when the library is full or the text with its
    // zero byte doesn't fit a slot.
    int32_t append(std::string_view text);
    // Puts text into slot k (0 <= k <= presetCount), zeros after it, the slots from k on
    // moving up by one, and counts the slot. false, and nothing changed, when the library
    // is full, k is outside that range or the text doesn't fit.
    bool insert(int32_t k, std::string_view text);
    // Puts text into slot k, which must be in use (below presetCount), zeros after it.
    // false, and nothing changed, for a slot not in use or a text that doesn't fit.
    bool replace(int32_t k, std::string_view text);
    // The slots in use as one block, slot after slot, as the settings file keeps them.
    std::string_view usedBlock() const;
    // Copies the whole slots of such a block into slots 0, 1, ... and makes them the
    // slots in use (at most presetSlotCount; a partial slot at the end is left out).
    void loadBlock(std::string_view block);
};
