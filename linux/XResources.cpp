#include "linux/XResources.h"

#include <X11/Xresource.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

std::string capitalised(std::string word) {
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

}  // namespace

HackOptions withResources(Display* display, const HackOptions& commandLine, int argc, const char* const* argv) {
    XrmInitialize();
    XrmDatabase database = nullptr;
    if (const char* text = XResourceManagerString(display))
        database = XrmGetStringDatabase(text);
    for (const std::string& line : commandLine.resources)
        XrmPutLineResource(&database, line.c_str());

    HackOptions options;
    for (const char* name : hackResourceNames) {
        const std::string fullName = commandLine.resourceName + "." + name;
        const std::string fullClass = commandLine.resourceClass + "." + capitalised(name);
        char* type = nullptr;
        XrmValue value{};
        if (database == nullptr || !XrmGetResource(database, fullName.c_str(), fullClass.c_str(), &type, &value) ||
            value.addr == nullptr)
            continue;
        const std::string text = withoutTrailingBlanks(value.addr);
        std::string error;
        if (!applyHackResource(name, text, options, error))
            std::fprintf(stderr, "pyrolume: the resource %s %s; left out\n", fullName.c_str(), error.c_str());
    }
    if (database != nullptr)
        XrmDestroyDatabase(database);

    std::string error;
    parseHackOptions(argc, argv, options, error);  // read once already, without fault
    return options;
}
