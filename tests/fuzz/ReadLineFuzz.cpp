// readLine over any file content and buffer size, checked against the rule: each call
// takes one whole line (through its line feed, or to the end of the file), stores at
// most bufferSize - 1 of its bytes and a zero byte, and returns the count stored; or,
// for a line that runs on past its buffer and the skip, lineRunsOn, and the reading
// ends. It never writes past the buffer and always comes to an end.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/ReadLine.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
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
        const std::optional<size_t> lineEnd = modelLineEnd(content, position, bufferSize);
        const size_t feed = content.find('\n', position);
        const size_t lineLength = (feed == std::string::npos ? content.size() : feed + 1) - position;
        const size_t expected = lineLength < bufferSize - 1 ? lineLength : bufferSize - 1;

        std::memset(buffer.get(), '#', bufferSize);
        const int32_t stored = readLine(file, buffer.get(), bufferSize);
        fuzzCheck(stored == (lineEnd ? static_cast<int32_t>(expected) : lineRunsOn),
                  "the count is the line's bytes that fit, or that it runs on");
        fuzzCheck(std::memcmp(buffer.get(), content.data() + position, expected) == 0,
                  "the stored bytes are the line's first bytes");
        fuzzCheck(buffer[expected] == '\0', "a zero byte follows the stored bytes");
        if (expected + 1 < bufferSize)
            fuzzCheck(buffer[expected + 1] == '#', "nothing is written after the zero byte");
        if (!lineEnd)
            break;
        position = *lineEnd;
        if (lineLength == 0)
            break;
    }
    std::fclose(file);
    return 0;
}
