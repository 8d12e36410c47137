/*
 * Decodes a JPEG byte array into a QImage through libjpeg. decode checks the signature, installs
 * an error manager whose exit longjmps back, and optionally a progress monitor. readHeader then
 * applies scaling, colour space and quantisation, and readPixels writes scanlines straight into
 * the image memory. CMYK/YCCK images, oversized images and failed allocations are refused with a
 * message. Destroyer releases the decompressor on every return after it is declared.
 */
#include "JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace jpeg {

namespace {

// libjpeg's working memory for one picture (a progressive one keeps all its coefficients).
constexpr long memoryLimit = 1024L * 1024 * 1024;

// libjpeg ends a fatal error in error_exit, which must not return: it jumps back to the
// setjmp of the step that was running. Those steps hold no C++ object with a destructor,
// so nothing is skipped; the caller destroys the decompressor afterwards in every case.
struct ErrorManager {
    // Must stay the first member, because fail casts info->err back to ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

struct ProgressManager {
    // Must stay the first member, because reportProgress casts info->progress back to
    // ProgressManager.
    jpeg_progress_mgr base;
    // Points at the caller's callback and stays null when no callback was given.
    const Progress* report;
    // Starts at -1 so that the first computed percentage, even 0, is reported.
    int lastPercent;
};

struct Decoder {
    // The decompressor, error manager and progress manager live together, so their pointers stay
    // valid throughout decoding.
    jpeg_decompress_struct info;
    ErrorManager error;
    ProgressManager progress;
};

void fail(j_common_ptr info)
{
    // Returns 1 to the setjmp in readHeader or readPixels, which then returns false.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings about slightly damaged data are tolerated; nothing goes to stderr.
void ignoreMessage(j_common_ptr) { }

void reportProgress(j_common_ptr info)
{
    auto* progress = reinterpret_cast<ProgressManager*>(info->progress);
    const jpeg_progress_mgr& state = progress->base;
    // Prevents a division by zero before libjpeg has filled in the pass counts.
    if (state.pass_limit <= 0 || state.total_passes <= 0)
        return;
    // With 2 total passes, 1 completed and a counter of 50 of 200: (100 + 25) / 2 = 62 percent.
    const long done = (state.completed_passes * 100L + state.pass_counter * 100L / state.pass_limit) / state.total_passes;
    const int percent = int(std::clamp(done, 0L, 100L));
    // Only a changed percentage reaches the callback, so repeated calls within the same percent
    // cost nothing.
    if (percent != progress->lastPercent) {
        progress->lastPercent = percent;
        (*progress->report)(percent);
    }
}

bool readHeader(Decoder& decoder, const QByteArray& bytes, const Options& options)
{
    // After fail jumps back, setjmp yields non-zero and the step reports failure.
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_decompress_struct& info = decoder.info;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = memoryLimit;
    if (decoder.progress.report)
        info.progress = &decoder.progress.base;
    // libjpeg reads the caller's buffer in place, so bytes must stay alive until decoding ends.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    // The output is 1/scaleDenominator of the stored size.
    info.scale_denom = static_cast<unsigned int>(options.scaleDenominator);
    info.out_color_space = options.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    if (options.eightBit) {
        // Quantises to at most 256 colours for an indexed image; the resulting palette is read by
        // colourMap.
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = 256;
    }
    // Computes the output size from the settings above, so the size check and the allocation both
    // use the scaled size.
    jpeg_calc_output_dimensions(&info);
    return true;
}

bool readPixels(Decoder& decoder, unsigned char* bits, qsizetype bytesPerLine)
{
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_decompress_struct& info = decoder.info;
    jpeg_start_decompress(&info);
    constexpr JDIMENSION rowsAtOnce = 16;
    JSAMPROW rows[rowsAtOnce];
    while (info.output_scanline < info.output_height) {
        // Reads at most 16 rows per call. A height of 100 takes six batches of 16 and then one of
        // 4.
        const JDIMENSION count = std::min(rowsAtOnce, info.output_height - info.output_scanline);
        for (JDIMENSION row = 0; row < count; ++row)
            rows[row] = bits + qsizetype(info.output_scanline + row) * bytesPerLine;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    return true;
}

QList<QRgb> colourMap(const jpeg_decompress_struct& info)
{
    // The table holds exactly as many entries as libjpeg's quantiser produced.
    QList<QRgb> table(info.actual_number_of_colors);
    for (int index = 0; index < info.actual_number_of_colors; ++index) {
        // A single output component means a grey palette built from colormap[0] alone.
        if (info.out_color_components == 1) {
            const int grey = info.colormap[0][index];
            table[index] = qRgb(grey, grey, grey);
        } else {
            table[index] = qRgb(info.colormap[0][index], info.colormap[1][index], info.colormap[2][index]);
        }
    }
    return table;
}

class Destroyer {
public:
    explicit Destroyer(jpeg_decompress_struct& info) : m_info(info) { }
    ~Destroyer() { jpeg_destroy_decompress(&m_info); }
    Destroyer(const Destroyer&) = delete;
    Destroyer& operator=(const Destroyer&) = delete;

private:
    jpeg_decompress_struct& m_info;
};

} // namespace

bool looksLikeJpeg(const QByteArray& bytes)
{
    // Checks only the leading three bytes against a fixed prefix. Shorter input, or input with a
    // different start, is treated as damaged.
    return bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF"));
}

picture::Result decode(const QByteArray& bytes, const Options& options, const Progress& progress)
{
    const picture::Refusal damaged { QStringLiteral("Das JPEG-Bild ist beschädigt und kann nicht angezeigt werden.") };
    if (!looksLikeJpeg(bytes))
        return damaged;
    // Zero-initialised, so progress.report stays null when no callback is given.
    Decoder decoder {};
    decoder.info.err = jpeg_std_error(&decoder.error.base);
    decoder.error.base.error_exit = fail;
    decoder.error.base.output_message = ignoreMessage;
    if (progress) {
        decoder.progress.base.progress_monitor = reportProgress;
        decoder.progress.report = &progress;
        decoder.progress.lastPercent = -1;
    }
    // Declared before readHeader creates the decompressor, so jpeg_destroy_decompress runs on
    // every return from here on.
    const Destroyer destroyer(decoder.info);
    if (!readHeader(decoder, bytes, options))
        return damaged;
    const jpeg_decompress_struct& info = decoder.info;
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return picture::Refusal { QStringLiteral("Das JPEG-Bild ist im Farbraum CMYK (für den Druck) gespeichert "
                                                 "und kann nicht angezeigt werden.") };
    // sizeRefusal gives a refusal when the scaled width or height is too large, and nothing
    // otherwise.
    if (auto tooLarge = picture::sizeRefusal(info.output_width, info.output_height))
        return *tooLarge;

    const QImage::Format format = options.eightBit ? QImage::Format_Indexed8
                                  : options.grayscale ? QImage::Format_Grayscale8
                                                      : QImage::Format_RGB888;
    QImage image(int(info.output_width), int(info.output_height), format);
    // A null image means the allocation failed; no pixels are read.
    if (image.isNull())
        return picture::Refusal { QStringLiteral("Für das Bild ist nicht genug Speicher frei.") };
    if (!readPixels(decoder, image.bits(), image.bytesPerLine()))
        return damaged;
    if (options.eightBit)
        image.setColorTable(colourMap(info));
    // libjpeg reports a pass before reading it, so the last report falls short of the end.
    if (progress && decoder.progress.lastPercent != 100)
        progress(100);
    return image;
}

} // namespace jpeg
