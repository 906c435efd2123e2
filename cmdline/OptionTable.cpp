#include "cmdline/OptionTable.h"

std::string optionName(const std::string& argument, OptionDashes dashes) {
    const bool twoDashes = argument.size() > 2 && argument.compare(0, 2, "--") == 0;
    const bool oneDash = argument.size() > 1 && argument[0] == '-' && argument[1] != '-';
    if (dashes == OptionDashes::oneOrTwo) {
        if (twoDashes)
            return argument.substr(2);
        return oneDash ? argument.substr(1) : "";
    }
    if (twoDashes && argument.size() > 3)
        return argument.substr(2);
    return oneDash && argument.size() == 2 ? argument.substr(1) : "";
}

bool asksForHelp(const std::string& name) {
    return name == "help" || name == "h";
}

std::string notAnOption(const std::string& argument) {
    return argument.compare(0, 1, "-") == 0 ? "unknown option '" + argument + "'"
                                            : "unexpected argument '" + argument + "'";
}

std::string spelledOption(const char* name, const char* valueName) {
    return std::string("--") + name + (valueName ? std::string(" ") + valueName : "");
}
