#include "settings/ReadLine.h"

int32_t readLine(FILE* file, char* buffer, size_t bufferSize) {
    if (file == nullptr || buffer == nullptr || bufferSize == 0)
        return -1;
    size_t stored = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        if (stored + 1 < bufferSize)
            buffer[stored++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[stored] = '\0';
    return static_cast<int32_t>(stored);
}
