#include "linux/PictureCopy.h"

#include <algorithm>
#include <cstring>

void copyChanged(const uint32_t* picture, const PictureChanges& changes, const PictureRect& part, uint32_t* image,
                 size_t imageStride) {
    for (int line = std::max(part.top, 0); line < std::min(part.bottom, changes.height()); ++line) {
        const int row = changes.height() - 1 - line;
        const ColumnSpan span = changes.changedIn(row);
        const int first = std::max(span.first, part.left), end = std::min(span.end, part.right);
        if (first < end)
            std::memcpy(image + static_cast<size_t>(line) * imageStride + first,
                        picture + static_cast<size_t>(row) * changes.width() + first,
                        static_cast<size_t>(end - first) * sizeof(uint32_t));
    }
}
