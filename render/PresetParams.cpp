#include "render/PresetParams.h"

#include <cstdio>

namespace {

constexpr int presetValueCount = 15;
constexpr size_t listNameLimit = 254;

// The record's fields in the order of the numbers of a preset text.
constexpr int32_t PresetParams::*const fieldsInTextOrder[presetValueCount] = {
    &PresetParams::redBase,  &PresetParams::redRange,    &PresetParams::greenBase,     &PresetParams::greenRange,
    &PresetParams::blueBase, &PresetParams::blueRange,   &PresetParams::ringRadius,    &PresetParams::ringWidth,
    &PresetParams::speed,    &PresetParams::radialSpeed, &PresetParams::burstInterval, &PresetParams::coreTime,
    &PresetParams::fadeStep, &PresetParams::radialX,     &PresetParams::radialY,
};

// Divisors and counts the engine relies on being at least 1.
constexpr int32_t PresetParams::*const fieldsKeptPositive[] = {
    &PresetParams::redRange,  &PresetParams::greenRange, &PresetParams::blueRange,
    &PresetParams::ringWidth, &PresetParams::radialX,    &PresetParams::radialY,
};

// The name may be long; only this many leading characters are searched for its end.
constexpr size_t nameSearchLength = 255;
// Where the numbers begin when that search finds no ">".
constexpr size_t numbersStartWithoutName = 256;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts one collected number as it arrives, character by character, so that a
// number of any length needs no buffer: leading blanks, an optional sign, then digits up
// to the first other character. The value wraps around in 32 bits.
class NumberReader {
public:
    void add(char c) {
        switch (phase) {
        case Phase::leading:
            if (isBlank(c))
                return;
            if (c == '+' || c == '-') {
                negative = c == '-';
                phase = Phase::digits;
                return;
            }
            phase = Phase::digits;
            [[fallthrough]];
        case Phase::digits:
            if (isDigit(c))
                magnitude = magnitude * 10u + static_cast<uint32_t>(c - '0');
            else
                phase = Phase::ignoring;
            return;
        case Phase::ignoring:
            return;
        }
    }

    int32_t value() const { return static_cast<int32_t>(negative ? 0u - magnitude : magnitude); }

private:
    enum class Phase { leading, digits, ignoring };
    Phase phase = Phase::leading;
    bool negative = false;
    uint32_t magnitude = 0;
};

size_t boundedLength(const char* text, size_t maxLength) {
    size_t length = 0;
    while (length < maxLength && text[length] != '\0')
        ++length;
    return length;
}

size_t numbersStart(const char* text, size_t length) {
    for (size_t i = 0; i < nameSearchLength && i < length; ++i) {
        if (text[i] == '>')
            return i + 1;
    }
    return numbersStartWithoutName;
}

}  // namespace

PresetParams parsePresetText(const char* text) {
    return parsePresetText(text, static_cast<size_t>(-1));
}

PresetParams parsePresetText(const char* text, size_t maxLength) {
    int32_t values[presetValueCount] = {};
    int valuesRead = 0;
    NumberReader number;
    const size_t length = boundedLength(text, maxLength);
    for (size_t i = numbersStart(text, length); i < length && valuesRead < presetValueCount; ++i) {
        if (text[i] == '.') {
            values[valuesRead++] = number.value();
            number = NumberReader();
        } else {
            number.add(text[i]);
        }
    }

    PresetParams params;
    for (int k = 0; k < presetValueCount; ++k)
        params.*fieldsInTextOrder[k] = values[k];
    for (auto field : fieldsKeptPositive) {
        if (params.*field < 1)
            params.*field = 1;
    }
    return params;
}

std::string formatPresetParams(const PresetParams& params) {
    std::string text;
    for (auto field : fieldsInTextOrder) {
        char number[16];
        std::snprintf(number, sizeof number, "%d.", static_cast<int>(params.*field));
        text += number;
    }
    return text;
}

std::string presetListName(std::string_view text) {
    if (text.empty())
        return {};
    const std::string_view name = text.substr(1, listNameLimit);
    return std::string(name.substr(0, name.find('>')));
}

const char* const builtinPresetTexts[builtinPresetCount] = {
    "<Ablation by Zarnik>2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.",
    "<Micky Mouse by Orvenal>154.63.30.68.20.60.39.5.5.40.118.40.0.2.1.",
    "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.",
    "<Gluki>10.247.10.247.2.247.21.3.7.3.124.38.2.180.180.",
    "<Rabid>2.247.2.247.2.247.0.7.7.29.124.76.2.180.180.",
    "<Dimensional>2.247.55.116.60.60.41.5.9.5.187.23.2.180.180.",
    "<Zombie>2.247.2.247.2.247.0.36.3.5.212.13.3.180.180.",
    "<Macrocosm>141.93.5.63.2.247.0.12.5.25.214.17.1.180.180.",
    "<Big Mac>131.118.141.106.151.98.13.1.1.54.230.16.3.56.1.",
    "<Imaginary>2.247.2.247.2.247.0.23.2.24.55.293.1.180.180.",
    "<$>196.53.128.83.176.73.0.0.7.28.128.50.3.1.1.",
    "<Trace>126.123.128.121.148.100.15.0.2.28.225.17.3.206.181.",
    "<Lambent>2.123.2.121.154.100.15.0.2.69.231.18.3.34.69.",
    "<Falusion by Pell =^,,^= >108.88.75.116.191.60.26.9.9.5.282.24.1.180.180.",
    "<Massaraksh>131.123.2.121.2.100.28.1.3.58.310.6.2.177.192.",
    "<Butterflies by Brunol>2.242.2.179.2.186.0.22.5.26.183.115.0.1.202.",
    "<Peachy by Brunol>172.74.82.79.56.64.40.5.4.28.111.109.2.116.111.",
    "<Cylodrome by Dorrik>2.247.2.247.2.179.42.7.9.6.107.27.0.87.255.",
    "<Pendant with Crow by vOlTiK>75.25.50.32.30.27.48.0.9.5.299.17.0.178.178.",
};
