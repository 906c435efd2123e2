// The argument text of the program's command line, as the system holds it: in UTF-16, so
// a preset file's path keeps characters that the code page lacks (the text WinMain gets
// has them as "?").
#pragma once
#include <string>
#include <string_view>

// What follows the program's own path in commandLine, as the start-up code skips it: a
// quoted path up to and with its closing quote, otherwise up to the first blank or tab,
// then the blanks and tabs after it. In the form the program keeps paths in (pathFromUtf16).
std::string argumentsAfterProgram(std::u16string_view commandLine);

// The same of this process's command line.
std::string programArguments();
