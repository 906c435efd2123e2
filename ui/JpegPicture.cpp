#include "ui/JpegPicture.h"

#include <windows.h>

#include <climits>
#include <csetjmp>
#include <cstdio>  // jpeglib.h expects FILE to be declared
#include <new>
#include <utility>

#include <jpeglib.h>

namespace ui {
namespace {

// libjpeg ends a decode that goes wrong by calling error_exit, which must not return:
// it jumps back into decodeInto, which gives up. Warnings (data cut short, corrupt
// segments) jump back too: libjpeg would otherwise carry on and fill the rest grey.
// Nothing is printed: the program has no console.
struct ErrorJump {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to the whole
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<ErrorJump*>(decoder->err)->back, 1);
}

void onMessage(j_common_ptr decoder, int level) {
    if (level < 0)
        jumpBack(decoder);
}

// Between setjmp and a jump back only C objects live in this frame (the line buffer
// comes from libjpeg's own pool), so the jump skips no destructor.
bool decodeInto(const unsigned char* data, size_t size, Picture& picture) {
    if (data == nullptr || size == 0 || size > ULONG_MAX)
        return false;
    jpeg_decompress_struct decoder;
    ErrorJump error;
    decoder.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.emit_message = onMessage;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;  // grey pictures come out as RGB too
    jpeg_start_decompress(&decoder);

    const int width = static_cast<int>(decoder.output_width);
    const int height = static_cast<int>(decoder.output_height);
    const unsigned long long pixelCount = static_cast<unsigned long long>(width) * height;
    if (pixelCount > picture.pixels.max_size()) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    try {
        picture.pixels.resize(static_cast<size_t>(pixelCount));
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    JSAMPARRAY line = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                   static_cast<JDIMENSION>(width) * 3, 1);
    while (decoder.output_scanline < decoder.output_height) {
        // The picture keeps its bottom line first.
        uint32_t* row = picture.pixels.data() + static_cast<size_t>(height - 1 - decoder.output_scanline) * width;
        jpeg_read_scanlines(&decoder, line, 1);
        const JSAMPLE* rgb = line[0];
        for (int x = 0; x < width; ++x, rgb += 3)
            row[x] = static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    picture.width = width;
    picture.height = height;
    return true;
}

}  // namespace

bool decodeJpeg(const unsigned char* data, size_t size, Picture& out) {
    out = Picture{};
    Picture decoded;
    if (!decodeInto(data, size, decoded))
        return false;
    out = std::move(decoded);
    return true;
}

bool loadJpegResource(const char* name, Picture& out) {
    out = Picture{};
    const HMODULE program = GetModuleHandleA(nullptr);
    const HRSRC resource = FindResourceA(program, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (resource == nullptr)
        return false;
    const HGLOBAL loaded = LoadResource(program, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return false;
    return decodeJpeg(static_cast<const unsigned char*>(data), SizeofResource(program, resource), out);
}

}  // namespace ui
