#include "settings/ReadLine.h"

namespace {

// Whether the rest of a line ends, at its line feed or the end of the file, within
// lineSkipLimit bytes.
bool skipRestOfLine(FILE* file) {
    for (size_t skipped = 0; skipped < lineSkipLimit; ++skipped) {
        const int c = std::fgetc(file);
        if (c == EOF || c == '\n')
            return true;
    }
    return false;
}

}  // namespace

int32_t readLine(FILE* file, char* buffer, size_t bufferSize) {
    if (file == nullptr || buffer == nullptr || bufferSize == 0)
        return -1;
    size_t stored = 0;
    bool lineEnded = false;
    while (stored + 1 < bufferSize) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            lineEnded = true;
            break;
        }
        buffer[stored++] = static_cast<char>(c);
        if (c == '\n') {
            lineEnded = true;
            break;
        }
    }
    buffer[stored] = '\0';
    if (!lineEnded && !skipRestOfLine(file))
        return lineRunsOn;
    return static_cast<int32_t>(stored);
}
