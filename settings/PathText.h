// File names that the system holds whatever its code page. On Windows the program keeps
// every path in UTF-8 (exactly: WTF-8, so that a name holding a lone surrogate, which
// Windows allows, survives the round trip) and the platform layer hands the system the
// UTF-16 form through its wide functions. Elsewhere a path is the system's bytes as they
// are.
#pragma once
#include <string>
#include <string_view>

// The UTF-16 form of a path kept in WTF-8. A byte that starts no valid sequence becomes
// U+FFFD, the character Wine shows for a Unix name byte that isn't UTF-8.
std::u16string utf16FromPath(std::string_view path);
// The WTF-8 form of a UTF-16 name or path: each code point, a lone surrogate too.
std::string pathFromUtf16(std::u16string_view name);
