#include "ui/Font.h"
#include <map>
#include <tuple>
#include "ui/Dpi.h"

namespace ui {

HFONT fontHandle(const Font& font) {
    using Key = std::tuple<std::string, int, bool>;
    static std::map<Key, HFONT> made;
    const Key key{font.name, font.height, font.bold};
    auto found = made.find(key);
    if (found != made.end())
        return found->second;

    LOGFONTA description = {};
    description.lfHeight = -font.height;  // negative: the character height, not the cell's
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynA(description.lfFaceName, font.name.c_str(), LF_FACESIZE);
    HFONT handle = CreateFontIndirectA(&description);
    if (!handle)
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    made.emplace(key, handle);
    return handle;
}

Font fontAtDpi(const Font& font, int dpi) {
    if (dpi == designDpi)
        return font;
    Font scaled = font;
    scaled.height = scaledToDpi(font.height, dpi);
    if (scaled.name == "MS Sans Serif")
        scaled.name = "Tahoma";
    return scaled;
}

}  // namespace ui
