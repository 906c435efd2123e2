// The answers every preset file flow asks for (replace?) taken from a script, and what
// the flow said noted as events, for the tests of saving and of taking a file in.
#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/PresetSave.h"

class ScriptedFilePrompts : public virtual PresetFilePrompts {
public:
    std::deque<OverwriteAnswer> overwrites;
    std::vector<std::string> events;

    OverwriteAnswer askOverwrite(const std::string& path) override {
        events.push_back("replace " + std::filesystem::path(path).filename().string() + "?");
        const OverwriteAnswer answer = overwrites.front();
        overwrites.pop_front();
        return answer;
    }
    void tellLibraryFull() override { events.push_back("full"); }
    void tellUnwritten(const std::string&) override { events.push_back("unwritten"); }
};
