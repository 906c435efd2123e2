// The names of the files that a write goes through before it takes the place of the
// file it writes: "<file name>.~<writer>-<count>-<random>.tmp", three parts of eight
// hexadecimal digits. The writer's process number and its count of names keep the
// writers of one system apart; the random part keeps apart those that number their
// processes on their own (two Wine prefixes sharing a directory, two machines sharing a
// disk). A name is only ever created where no file has it, so even a name that another
// writer also drew just costs a new draw.
#pragma once
#include <cstdint>
#include <string>

std::string temporaryName(const std::string& fileName, uint32_t writer, uint32_t count, uint32_t random);

// Whether name is one of those names, whatever file it was for: the files that a later
// write in the directory may remove once their writer is gone.
bool isTemporaryName(const std::string& name);

// The pattern that lists every such name, and some others, which isTemporaryName sorts
// out.
constexpr const char* temporaryNamePattern = "*.tmp";
