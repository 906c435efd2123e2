#include "render/PresetLibrary.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Where slot k begins in the library, the library's end for k = presetSlotCount: the one
// place that knows the layout.
size_t slotOffset(int32_t k) {
    assert(k >= 0 && k <= presetSlotCount);
    return static_cast<size_t>(k) * presetSlotSize;
}

// The text and zeros after it, when the text with its zero byte fits a slot.
bool putSlotText(char* slot, std::string_view text) {
    if (!fitsPresetSlot(text.size()))
        return false;
    std::memset(slot, 0, presetSlotSize);
    std::memcpy(slot, text.data(), text.size());
    return true;
}

}  // namespace

PresetLibrary::PresetLibrary() {
    clear();
}

int32_t PresetLibrary::usedSlots() const {
    return std::clamp(presetCount, 0, presetSlotCount);
}

std::string_view PresetLibrary::slot(int32_t k) const {
    assert(k < presetSlotCount);
    const char* start = slots + slotOffset(k);
    const void* zero = std::memchr(start, '\0', presetSlotSize);
    return {start, zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : presetSlotSize};
}

std::string PresetLibrary::slotName(int32_t k) const {
    return presetListName(slot(k));
}

PresetParams PresetLibrary::slotParams(int32_t k) const {
    const std::string_view text = slot(k);
    return parsePresetText(text.data(), text.size());
}

void PresetLibrary::clear() {
    presetCount = 0;
    std::memset(slots, 0, sizeof slots);
}

int32_t PresetLibrary::append(std::string_view text) {
    if (presetCount < 0 || presetCount >= presetSlotCount || !putSlotText(slots + slotOffset(presetCount), text))
        return -1;
    return presetCount++;
}

bool PresetLibrary::insert(int32_t k, std::string_view text) {
    const int32_t used = usedSlots();
    if (presetCount != used || used >= presetSlotCount || k < 0 || k > used || !fitsPresetSlot(text.size()))
        return false;
    std::memmove(slots + slotOffset(k + 1), slots + slotOffset(k), slotOffset(used) - slotOffset(k));
    putSlotText(slots + slotOffset(k), text);
    ++presetCount;
    return true;
}

bool PresetLibrary::replace(int32_t k, std::string_view text) {
    return k >= 0 && k < usedSlots() && putSlotText(slots + slotOffset(k), text);
}

std::string_view PresetLibrary::usedBlock() const {
    return {slots, slotOffset(usedSlots())};
}

void PresetLibrary::loadBlock(std::string_view block) {
    const int32_t whole = static_cast<int32_t>(std::min(block.size() / presetSlotSize, size_t{presetSlotCount}));
    std::copy_n(block.data(), slotOffset(whole), slots);
    presetCount = whole;
}
