/*
 * Cuts the program's own path off the command line while it is still UTF-16, and converts only the
 * rest to the program's path form.
 */
#include "shell/CommandLine.h"
#include <windows.h>
#include "settings/PathText.h"

std::string argumentsAfterProgram(std::u16string_view commandLine) {
    size_t at = 0;
    if (!commandLine.empty() && commandLine[0] == u'"') {
        const size_t close = commandLine.find(u'"', 1);
        // A quote that is never closed takes the whole line as the program's path, which leaves no
        // arguments.
        at = close == std::u16string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (at < commandLine.size() && commandLine[at] != u' ' && commandLine[at] != u'\t')
            ++at;
    }
    while (at < commandLine.size() && (commandLine[at] == u' ' || commandLine[at] == u'\t'))
        ++at;
    return pathFromUtf16(commandLine.substr(at));
}

std::string programArguments() {
    const wchar_t* line = GetCommandLineW();
    const std::wstring_view wide = line ? std::wstring_view(line) : std::wstring_view();
    return argumentsAfterProgram(std::u16string(wide.begin(), wide.end()));
}
