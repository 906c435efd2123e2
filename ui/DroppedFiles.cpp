#include "ui/DroppedFiles.h"

namespace ui {

std::vector<std::wstring> takeDroppedFiles(HDROP drop) {
    std::vector<std::wstring> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, &path[0], static_cast<UINT>(path.size())));
        if (!path.empty())
            paths.push_back(path);
    }
    DragFinish(drop);
    return paths;
}

}  // namespace ui
