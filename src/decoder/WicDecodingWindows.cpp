/*
 * Decodes a still picture through the Windows Imaging Component. Each call creates a factory,
 * wraps the caller's bytes in a WIC stream without copying them, and lets WIC pick a decoder by
 * the content. The container it finds must match the one expected for the format the header check
 * found. Only the first frame is decoded; it is refused when empty or above the picture limit,
 * then converted to 32-bit RGBA and copied into a new Image. The thread must have joined COM
 * through prepareWic first, or the factory cannot be created and the picture fails as having no
 * system decoder.
 */
#include "decoder/FormatDecoding.h"

#include "compiler/PictureLimit.h"
#include "picture/DecoderReasons.h"
#include "picture/PictureFormat.h"
#include "picture/PictureSizes.h"

#include <objbase.h>
#include <wincodec.h>

#include <climits>

namespace tavrix::decoder {

namespace {

// Owner of one COM interface pointer, released when it goes.
template <typename T> class ComOwner {
public:
    // Not copyable, so each pointer is released exactly once.
    ComOwner() = default;
    ComOwner(const ComOwner&) = delete;
    ComOwner& operator=(const ComOwner&) = delete;
    ~ComOwner() {
        if (pointer_ != nullptr)
            pointer_->Release();
    }
    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    // Gives a COM call the slot to fill. Use it only on an empty owner, since a pointer already
    // held would be overwritten without Release.
    T** out() { return &pointer_; }

private:
    T* pointer_ = nullptr;
};

platform::Failure unreadable() {
    return picture::decoderFailure({}, config::lang::kDecoderUnreadable);
}

// The container WIC must recognise for each format our header check told: WIC picks its codec
// by the content itself, and a file that it takes for another format is refused, as on Linux.
const GUID* expectedContainer(int format) {
    // HEIC and AVIF share WIC's HEIF container. A format not listed gives null, and decodeWithWic
    // refuses the picture as unreadable.
    switch (format) {
    case picture::kPngFormat:
        return &GUID_ContainerFormatPng;
    case picture::kJpegFormat:
        return &GUID_ContainerFormatJpeg;
    case picture::kGifFormat:
        return &GUID_ContainerFormatGif;
    case picture::kBmpFormat:
        return &GUID_ContainerFormatBmp;
    case picture::kTiffFormat:
        return &GUID_ContainerFormatTiff;
    case picture::kIcoFormat:
        return &GUID_ContainerFormatIco;
    case picture::kWebpFormat:
        return &GUID_ContainerFormatWebp;
    case picture::kHeicFormat:
    case picture::kAvifFormat:
        return &GUID_ContainerFormatHeif;
    default:
        return nullptr;
    }
}

} // namespace

bool prepareWic() {
    // SUCCEEDED also counts S_FALSE, returned when the thread had already joined the multithreaded
    // apartment.
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
}

platform::Result<compiler::Image> decodeWithWic(platform::Bytes data, int format) {
    const GUID* container = expectedContainer(format);
    // InitializeFromMemory takes a DWORD size, so larger data is refused before the cast below.
    if (container == nullptr || data.size() > UINT_MAX)
        return unreadable();
    ComOwner<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))))
        return picture::decoderFailure({}, config::lang::kDecoderNoSystemDecoder);
    ComOwner<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(
            const_cast<BYTE*>(reinterpret_cast<const BYTE*>(data.data())),
            static_cast<DWORD>(data.size()))))
        return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
    ComOwner<IWICBitmapDecoder> decoder;
    // Windows without the format's extension (HEIF, WebP, AVIF) has no codec for it.
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.out())))
        return picture::decoderFailure({}, config::lang::kDecoderNoSystemDecoder);
    GUID found{};
    // A file WIC reads as another format than the one the header check found is refused here, even
    // though WIC could decode it.
    if (FAILED(decoder->GetContainerFormat(&found)) || !IsEqualGUID(found, *container))
        return unreadable();
    ComOwner<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    // Frame 0 only: for example, the first frame of an animated GIF.
    if (FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height)))
        return unreadable();
    if (width < 1 || height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    // Straight (not premultiplied) alpha, as the other decoders give it.
    ComOwner<IWICBitmapSource> rgba;
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppRGBA, frame.get(), rgba.out())))
        return picture::decoderFailure({}, config::lang::kDecoderNotConverted);
    compiler::Image image(static_cast<int>(width), static_cast<int>(height));
    // Rows are copied packed, width·4 bytes each, straight into the Image's RGBA buffer, whose
    // size is passed as the limit.
    if (FAILED(rgba->CopyPixels(nullptr, width * 4, static_cast<UINT>(image.rgba.size()),
                                image.rgba.data())))
        return unreadable();
    return image;
}

} // namespace tavrix::decoder
