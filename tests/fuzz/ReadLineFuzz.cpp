// readLine over any file content and buffer size, checked against the rule: each call
// takes one whole line (through its line feed, or to the end of the file), stores at
// most bufferSize - 1 of its bytes and a zero byte, and returns the count stored. It
// never writes past the buffer and always comes to an end.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "settings/ReadLine.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBytes input(data, size);
    // Around the program's 256-byte line buffer and its 255-byte library slots, and tiny.
    const size_t bufferSize = static_cast<uint16_t>(input.int16()) % 300;
    std::string content = input.rest();

    // Exactly bufferSize bytes, so that AddressSanitizer sees any write past the buffer.
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    fuzzCheck(readLine(nullptr, buffer.get(), bufferSize) == -1, "no file gives -1");

    FILE* file = fmemopen(content.data(), content.size(), "rb");
    fuzzCheck(file != nullptr, "the content opens as a file");
    if (bufferSize == 0) {
        fuzzCheck(readLine(file, buffer.get(), 0) == -1, "no room for the zero byte gives -1");
        std::fclose(file);
        return 0;
    }

    size_t position = 0;
    for (;;) {
        const size_t lineEnd = content.find('\n', position);
        const size_t lineLength = (lineEnd == std::string::npos ? content.size() : lineEnd + 1) - position;
        const size_t expected = lineLength < bufferSize - 1 ? lineLength : bufferSize - 1;

        std::memset(buffer.get(), '#', bufferSize);
        const int32_t stored = readLine(file, buffer.get(), bufferSize);
        fuzzCheck(stored == static_cast<int32_t>(expected), "the count is the line's bytes that fit");
        fuzzCheck(std::memcmp(buffer.get(), content.data() + position, expected) == 0,
                  "the stored bytes are the line's first bytes");
        fuzzCheck(buffer[expected] == '\0', "a zero byte follows the stored bytes");
        if (expected + 1 < bufferSize)
            fuzzCheck(buffer[expected + 1] == '#', "nothing is written after the zero byte");
        position += lineLength;
        if (lineLength == 0)
            break;
    }
    std::fclose(file);
    return 0;
}
