#include "HeifMaking.h"

#include "PictureMaking.h"
#include "TempDir.h"

#include <libheif/heif.h>

#include <cstdint>
#include <memory>

namespace tavrix::testing {

namespace {

struct HeifFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image* image) const { heif_image_release(image); }
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
    void operator()(heif_encoding_options* options) const { heif_encoding_options_free(options); }
};

template <typename T> using Owner = std::unique_ptr<T, HeifFree>;

// The stored pixels: the shown picture turned a quarter to the left when `turned`.
Owner<heif_image> storedQuarters(int width, int height, bool turned) {
    const int storedWidth = turned ? height : width;
    const int storedHeight = turned ? width : height;
    heif_image* raw = nullptr;
    if (heif_image_create(storedWidth, storedHeight, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &raw)
            .code != heif_error_Ok)
        return nullptr;
    Owner<heif_image> image(raw);
    if (heif_image_add_plane(raw, heif_channel_interleaved, storedWidth, storedHeight, 8).code !=
        heif_error_Ok)
        return nullptr;
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    for (int y = 0; y < storedHeight; ++y) {
        for (int x = 0; x < storedWidth; ++x) {
            // Turned left: the stored (x, y) shows at (storedHeight - 1 - y, x) when turned back.
            const int shownX = turned ? storedHeight - 1 - y : x;
            const int shownY = turned ? x : y;
            const std::uint32_t colour = quarterColour(shownX, shownY, width, height);
            std::uint8_t* pixel = plane + y * stride + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(colour >> 16);
            pixel[1] = static_cast<std::uint8_t>(colour >> 8);
            pixel[2] = static_cast<std::uint8_t>(colour);
        }
    }
    return image;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// libheif 1.15 gives the turned picture's grid item the extents of the picture as shown; a phone,
// as the format has it, gives those of the picture as stored, before its rotation. The same
// bytes, swapped in place, make the file a phone's.
bool givePrimaryItemItsStoredExtents(const std::string& path, int width, int height) {
    std::string file = readFile(path);
    const std::string shown = "ispe" + std::string(4, '\0') +
                              bigEndian(static_cast<std::uint32_t>(width)) +
                              bigEndian(static_cast<std::uint32_t>(height));
    const std::size_t at = file.find(shown);
    if (at == std::string::npos)
        return false;
    file.replace(at + 8, 8,
                 bigEndian(static_cast<std::uint32_t>(height)) +
                     bigEndian(static_cast<std::uint32_t>(width)));
    writeFile(path, file);
    return true;
}

} // namespace

bool writeQuartersHeif(const std::string& path, int width, int height, bool avif, bool turned) {
    const Owner<heif_context> context(heif_context_alloc());
    const Owner<heif_image> image = storedQuarters(width, height, turned);
    heif_encoder* rawEncoder = nullptr;
    if (!context || !image ||
        heif_context_get_encoder_for_format(
            context.get(), avif ? heif_compression_AV1 : heif_compression_HEVC, &rawEncoder)
                .code != heif_error_Ok)
        return false;
    const Owner<heif_encoder> encoder(rawEncoder);
    heif_encoder_set_lossy_quality(rawEncoder, 90);
    const Owner<heif_encoding_options> options(heif_encoding_options_alloc());
    // Shown turned a quarter clockwise, as EXIF orientation 6 says.
    if (turned)
        options->image_orientation = heif_orientation_rotate_90_cw;
    if (heif_context_encode_image(context.get(), image.get(), rawEncoder, options.get(), nullptr)
                .code != heif_error_Ok ||
        heif_context_write_to_file(context.get(), path.c_str()).code != heif_error_Ok)
        return false;
    return !turned || givePrimaryItemItsStoredExtents(path, width, height);
}

} // namespace tavrix::testing
