// Which preset file fills which library slot. The configuration dialog lists slot k as
// its entry k and keeps the slot number of the preset in force in the settings file;
// that number names the same preset the next time the dialog opens because every scan
// reads the files in one order and a preset saved in between goes where the next scan
// will find it. The catalog is that order's one keeper; the Linux module reads its
// preset directories through it too.
//
// The order is that in which Windows lists a directory of its own file systems: by
// name, letters compared without regard to case (then byte by byte, so that no two
// names tie). It doesn't depend on the order another file system gives.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/PresetLibrary.h"

// The preset files ("*.pyl", plain files only) of directory, in catalog order.
std::vector<std::string> presetFilesInOrder(const std::string& directory);

class PresetCatalog {
public:
    // Empties library and fills it with the preset files of directories: directory after
    // directory, each one's files in catalog order, the first 128 that can be read. A file
    // name that an earlier directory has hides the same name in the later ones. filled,
    // when given, runs after each slot is filled, with the slot's number.
    void scan(const std::vector<std::string>& directories, PresetLibrary& library,
              const std::function<void(int32_t)>& filled = nullptr);

    // The slot filled from the file at path, however the path spells it; -1 for none.
    int32_t slotOfFile(const std::string& path) const;

    struct Stored {
        int32_t slot;  // -1: nothing changed
        bool added;    // a new slot, put before the slots from slot on
    };
    // Puts text into library as the preset of file fileName of the catalog's directory,
    // which has just been written: into that file's slot when it has one, otherwise into
    // a new slot at the place where the next scan will read the file, the later slots
    // moving up by one. Nothing changes when a new slot is wanted and the library is full,
    // or when the text doesn't fit a slot. Only a catalog of one directory stores (the
    // dialog's): one of several only reads, and nothing changes.
    Stored store(const std::string& fileName, std::string_view text, PresetLibrary& library);

private:
    struct Entry {
        size_t directory;  // index into directories
        std::string fileName;
    };
    std::optional<std::string> pathOf(const Entry& entry) const;

    std::vector<std::string> directories;
    std::vector<Entry> entries;  // entry k: the file of slot k
};

// The slot of library that holds the preset which the settings file names as the one in
// force: slot storedIndex, and storedText the text that slot held when the file was
// written (nothing when the file doesn't hold it). Preset files may have come and gone
// since, so the slot is found by its text: storedIndex when it still holds that text,
// else the first slot that does, else the first whose list name is the text's. -1 when
// none does. Without a stored text, storedIndex as it stands. Line ends after the
// texts don't count: a slot read from a file ends in one, a slot just saved in two.
int32_t slotOfStoredPreset(const PresetLibrary& library, int32_t storedIndex,
                           const std::optional<std::string>& storedText);
