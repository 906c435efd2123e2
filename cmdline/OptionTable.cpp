#include "cmdline/OptionTable.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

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

bool readWholeNumber(const std::string& text, unsigned long long max, bool hexAllowed, unsigned long long& value) {
    const bool hex = hexAllowed && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 20)
        return false;
    for (char c : digits) {
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
            return false;
    }
    errno = 0;
    value = std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
    return errno == 0 && value <= max;
}

std::string wantsWholeNumber(unsigned long long max, const std::string& value) {
    return "wants a whole number 0 .. " + std::to_string(max) + ", not '" + value + "'";
}

std::string spelledOption(const char* name, const char* valueName) {
    return std::string("--") + name + (valueName ? std::string(" ") + valueName : "");
}
