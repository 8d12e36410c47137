#pragma once

#include "PictureReading.h"

#include <functional>

// JPEG pictures decoded by libjpeg itself, so the viewer's options change the decoding:
// DCT scaling instead of shrinking afterwards, grey output, and libjpeg's own 256-colour
// quantisation. A damaged picture is refused with a reason; libjpeg never ends the program.
namespace jpeg {

struct Options {
    int scaleDenominator = 1; // 1, 2, 4 or 8
    bool eightBit = false;    // 256 colours, an indexed picture with libjpeg's colour map
    bool grayscale = false;
};

// Percent of the decoding done, called as it changes. It must not throw.
using Progress = std::function<void(int percent)>;

// Whether the bytes start as every JPEG file does (FF D8 FF), whatever the file is called.
bool looksLikeJpeg(const QByteArray& bytes);

// Format_RGB888, Format_Grayscale8 or (eight bit) Format_Indexed8, at the chosen scale.
picture::Result decode(const QByteArray& bytes, const Options& options = {}, const Progress& progress = {});

} // namespace jpeg
