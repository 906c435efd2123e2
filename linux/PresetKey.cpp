#include "linux/PresetKey.h"

namespace {

bool keeps(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 128;
}

}  // namespace

std::string presetKey(const std::string& name) {
    std::string key;
    bool separated = false;  // a run of other characters since the last kept one
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (!keeps(byte)) {
            separated = true;
            continue;
        }
        if (separated && !key.empty())
            key += '-';
        separated = false;
        key += (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : c;
    }
    return key.empty() && !name.empty() ? "-" : key;
}
