#include "settings/PathText.h"

namespace {

constexpr char32_t replacement = 0xFFFD;

// The length of the sequence that lead starts, or 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

constexpr char32_t invalid = 0xFFFFFFFF;

// The code point of the sequence at text[at], which has length bytes, or invalid when
// it isn't one: a continuation byte missing, or a longer form than the point needs.
char32_t decode(std::string_view text, size_t at, int length) {
    if (length == 0 || at + length > text.size())
        return invalid;
    char32_t point = static_cast<unsigned char>(text[at]) & (length == 1 ? 0x7F : 0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if ((byte & 0xC0) != 0x80)
            return invalid;
        point = point << 6 | (byte & 0x3F);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    return point < least[length] || point > 0x10FFFF ? invalid : point;
}

void append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string utf16FromPath(std::string_view path) {
    std::u16string out;
    for (size_t at = 0; at < path.size();) {
        const int length = sequenceLength(static_cast<unsigned char>(path[at]));
        char32_t point = decode(path, at, length);
        // A sequence that doesn't decode gives up one byte only: the next may start a good one.
        at += point == invalid ? 1 : length;
        if (point == invalid)
            point = replacement;
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

std::string pathFromUtf16(std::u16string_view name) {
    std::string out;
    for (size_t at = 0; at < name.size(); ++at) {
        char32_t point = name[at];
        if (isHighSurrogate(point) && at + 1 < name.size() && isLowSurrogate(name[at + 1]))
            point = 0x10000 + ((point - 0xD800) << 10) + (name[++at] - 0xDC00);
        append(out, point);
    }
    return out;
}
