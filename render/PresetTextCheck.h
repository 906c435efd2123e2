// Whether a text from outside (the clipboard, a command line, a file someone passed on)
// is a preset text as the program writes one, before it is applied or kept. The reading
// rules make values of any text at all; this tells a preset from anything else.
#pragma once
#include <string_view>

// "<", a name of printable characters without ">", ">", then fifteen whole numbers
// that each fit 32 bits, written with an optional "-" and followed by "." with
// nothing between, and at most line ends after the last ".". The text without its line
// ends must fit a library slot with a line feed, as a preset file's line 2 does.
bool isPresetText(std::string_view text);
