/*
 * Decodes HEIC and AVIF data with libheif into an RGBA image. The context reads the bytes in place
 * and gives the primary image's handle. The handle decodes to one interleaved RGBA plane, whose
 * rows are copied without the stride's padding. Every libheif object sits in a HeifOwner, so each
 * early return releases what was made, the image before its handle and the handle before the
 * context.
 */
#include "compiler/PictureLimit.h"
#include "decoder/PictureDecoding.h"
#include "picture/DecoderReasons.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace tavrix::decoder {

namespace {

// One deleter with an overload for each libheif type, so that HeifOwner<T> picks the release call
// that matches T.
struct HeifFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
};

template <typename T> using HeifOwner = std::unique_ptr<T, HeifFree>;

platform::Failure heifFailure(const heif_error& error) {
    // libheif's own words, as the system's reasons stay the system's.
    return picture::decoderFailure({}, config::lang::kDecoderHeifUnreadable,
                                   {error.message != nullptr ? error.message : "?"});
}

} // namespace

platform::Result<compiler::Image> decodeHeif(platform::Bytes data) {
    const HeifOwner<heif_context> context(heif_context_alloc());
    if (!context)
        return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
    // Without a copy, libheif reads `data` where it lies, so the bytes must outlive the context;
    // they do, as the context ends with this function.
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), data.data(),
                                                                  data.size(), nullptr);
    if (error.code != heif_error_Ok)
        return heifFailure(error);
    heif_image_handle* rawHandle = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    // Owned before the error check, so a handle given back along with an error is still released.
    const HeifOwner<heif_image_handle> handle(rawHandle);
    if (error.code != heif_error_Ok)
        return heifFailure(error);
    // The default options apply the file's rotation, mirroring and crop, as phones show it.
    heif_image* rawImage = nullptr;
    // The RGB colourspace with interleaved RGBA chroma asks for one plane of 4 bytes a pixel,
    // alpha included.
    error = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                              heif_chroma_interleaved_RGBA, nullptr);
    const HeifOwner<heif_image> image(rawImage);
    if (error.code != heif_error_Ok)
        return heifFailure(error);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* plane =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // A stride under width * 4 cannot hold a row: with width 100, it must be at least 400.
    if (plane == nullptr || width < 1 || height < 1 || stride < width * 4)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    compiler::Image picture(width, height);
    // Copies width * 4 bytes from each row, leaving the stride's padding behind.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.pixel(0, y), plane + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(width) * 4);
    return picture;
}

} // namespace tavrix::decoder
