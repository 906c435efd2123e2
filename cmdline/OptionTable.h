// A command line read against a table of options, the one way the native front ends (the
// XScreenSaver module and pyrolume-render) read theirs. Each program keeps its own table,
// its own spelling of an option and its own usage text, made from the table's rows.
#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

enum class OptionParse { run, help, badArguments };

// How a program's options are written on its command line.
enum class OptionDashes {
    two,       // "--name", and "-x" for a name of one letter (such as "-h")
    oneOrTwo,  // "-name" or "--name", as XScreenSaver's modules take them
};

// One row per option. The program's choices are a Choices it owns.
template <typename Choices>
struct OptionRow {
    const char* name;       // without dashes
    const char* valueName;  // the value's name in the usage text; null for a flag
    const char* help;       // one line for the usage text; null where the program words it itself
    // What the option does to the choices; null for an option that is taken and ignored.
    // On false, error says what is wrong in words that follow the option as written
    // ("wants ..., not 'x'").
    std::function<bool(Choices& choices, const std::string& value, std::string& error)> apply;
};

// The option's name without its dashes, or empty when the argument is no option as dashes
// writes them.
std::string optionName(const std::string& argument, OptionDashes dashes);

// "help" and "h" ask for the usage text, however a program writes its options.
bool asksForHelp(const std::string& name);

// "unknown option 'x'" or, for an argument without a dash, "unexpected argument 'x'".
std::string notAnOption(const std::string& argument);

// A whole number written with digits only (hexadecimal after "0x" when hexAllowed), at
// most max: no sign, no blanks, nothing after the digits.
bool readWholeNumber(const std::string& text, unsigned long long max, bool hexAllowed, unsigned long long& value);

// "wants a whole number 0 .. max, not 'value'".
std::string wantsWholeNumber(unsigned long long max, const std::string& value);

// A row for a whole number 0 .. the largest Number, written with digits only, that store
// puts into the choices; its error text names the same bound.
template <typename Choices, typename Number>
OptionRow<Choices> wholeNumberRow(const char* name, const char* valueName, const char* help,
                                  void (*store)(Choices& choices, Number number)) {
    constexpr unsigned long long max = std::numeric_limits<Number>::max();
    return {name, valueName, help, [store](Choices& choices, const std::string& value, std::string& error) {
                unsigned long long number = 0;
                if (!readWholeNumber(value, max, false, number)) {
                    error = wantsWholeNumber(max, value);
                    return false;
                }
                store(choices, static_cast<Number>(number));
                return true;
            }};
}

// A row for a flag that sets one field of the choices to one value: a mode, true, false.
template <typename Choices, typename Field, typename Value>
OptionRow<Choices> flagRow(const char* name, const char* help, Field Choices::*field, Value value) {
    return {name, nullptr, help, [field, value](Choices& choices, const std::string&, std::string&) {
                choices.*field = value;
                return true;
            }};
}

// A row whose value goes, as written, into one field of the choices.
template <typename Choices, typename Field>
OptionRow<Choices> textRow(const char* name, const char* valueName, const char* help, Field Choices::*field) {
    return {name, valueName, help, [field](Choices& choices, const std::string& value, std::string&) {
                choices.*field = value;
                return true;
            }};
}

// The option as the usage text shows it: "--name VALUE", or "--name" for a flag.
std::string spelledOption(const char* name, const char* valueName);

template <typename Choices>
std::string spelledOption(const OptionRow<Choices>& row) {
    return spelledOption(row.name, row.valueName);
}

// Reads argv[1..argc-1] into choices, row by row in the order given, so that a choice
// given twice keeps the last. Help, when asked for, wins over anything after it. On
// badArguments, error says in one line what is wrong, naming the argument as written.
template <typename Choices, size_t rowCount>
OptionParse parseOptions(const OptionRow<Choices> (&rows)[rowCount], OptionDashes dashes, int argc,
                         const char* const* argv, Choices& choices, std::string& error) {
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        const std::string name = optionName(argument, dashes);
        if (asksForHelp(name))
            return OptionParse::help;
        const OptionRow<Choices>* row = nullptr;
        for (const OptionRow<Choices>& candidate : rows) {
            if (!name.empty() && name == candidate.name) {
                row = &candidate;
                break;
            }
        }
        if (row == nullptr) {
            error = notAnOption(argument);
            return OptionParse::badArguments;
        }
        std::string value;
        if (row->valueName != nullptr) {
            if (k + 1 >= argc) {
                error = argument + " needs a value (" + row->valueName + ")";
                return OptionParse::badArguments;
            }
            value = argv[++k];
        }
        if (row->apply != nullptr && !row->apply(choices, value, error)) {
            error = argument + " " + error;
            return OptionParse::badArguments;
        }
    }
    return OptionParse::run;
}
