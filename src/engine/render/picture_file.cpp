/*
 * Loads a picture asset, works out its natural size once, and renders it at any requested size as
 * a bitmap with premultiplied alpha. The constructor keeps the encoded bytes, and each rendering
 * decodes them afresh. For an SVG it also records where further attributes can be inserted in the
 * root element, and rendering relies on that offset. Problems with the contents are thrown as an
 * AssetError that names the file.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/storage/assets.h"

namespace {

// Inclusive limit for each side of the natural size.
constexpr float kLargestSide = 8192.0f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Each pixel is the mean of those of `source` that it covers.
Bitmap Resized(const Bitmap& source, int width, int height) {
    // Shrinking 5 columns to 2 averages columns 0 to 1 and 2 to 4. When enlarging, a range can
    // come out empty, so `bottom` and `right` are pushed to cover at least one pixel, which is
    // then repeated. The values are already premultiplied, so clear pixels add no colour to the
    // mean.
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * source.height / height;
        const int bottom = std::max(top + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * source.width / width;
            const int right = std::max(left + 1, (x + 1) * source.width / width);
            Vector4 sum(0.0f);
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Rgba8 pixel = source.At(column, row);
                    sum += Vector4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            sum /= 255.0f * static_cast<float>((bottom - top) * (right - left));
            result.At(x, y) = Rgba8::FromFloats(sum.x, sum.y, sum.z, sum.w);
        }
    }
    return result;
}

}  // namespace

// `bytes` is read through `file` because `asset` has been moved from, so `file` has to be declared
// before `bytes` in the class.
PictureFile::PictureFile(std::string asset)
    : file(std::move(asset)), bytes(Assets::ReadFile(file)), isSvg(file.ends_with(".svg")) {
    if (isSvg) {
        ReadSvgElement();
    } else {
        const Bitmap bitmap = Decode(bytes);
        size = Vector2(bitmap.width, bitmap.height);
    }
    // Stated as the negation of what is allowed, so that a NaN is refused too.
    if (!(size.x > 0.0f && size.y > 0.0f && size.x <= kLargestSide && size.y <= kLargestSide)) {
        Fail(fmt::format("expected a width and a height above 0 and up to {}", kLargestSide));
    }
}

void PictureFile::ReadSvgElement() {
    const std::size_t start = bytes.find("<svg");
    // If "<svg" is missing, this search starts at npos and finds nothing either, so one check
    // covers both cases.
    const std::size_t end = bytes.find('>', start);
    if (end == std::string::npos) {
        Fail("expected an svg element");
    }
    // Attributes go in before the ">" or, in a self-closing element, before its "/".
    elementEnd = bytes[end - 1] == '/' ? end - 1 : end;

    std::string element = bytes.substr(start, end - start);
    // Blanks in place of line breaks and commas let an attribute be found by the blank before it,
    // and "0,0,24,24" be read as four numbers.
    std::replace_if(
        element.begin(), element.end(), [](unsigned char c) { return std::isspace(c) != 0 || c == ','; }, ' ');
    const bool hasViewBox = ReadNumbers(element, "viewBox", &viewBox.x, 4);
    // The view box supplies the size first, and width and height each override their own side: "0
    // 0 24 24" with a width of 48 gives 48 by 24.
    size = {viewBox.z, viewBox.w};
    ReadNumbers(element, "width", &size.x, 1);
    ReadNumbers(element, "height", &size.y, 1);
    if (!hasViewBox) {
        viewBox = {0.0f, 0.0f, size.x, size.y};
    }
    ReadNumbers(element, "data-border", &border.x, 4);
    ReadNumbers(element, "data-padding", &padding.x, 4);
}

// Returns false and leaves `numbers` alone if the attribute is absent, but fails if it is there
// with too few numbers. Text after the last number is not looked at.
bool PictureFile::ReadNumbers(const std::string& element, const std::string& attribute, float* numbers,
                              int count) const {
    // The leading blank keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + attribute + "=";
    const std::size_t start = element.find(opening);
    if (start == std::string::npos) {
        return false;
    }
    std::istringstream value(element.substr(start + opening.size()));
    value.ignore();  // the quote
    for (int index = 0; index < count; ++index) {
        if (!(value >> numbers[index])) {
            Fail(fmt::format("{}: expected {} number(s)", attribute, count));
        }
    }
    return true;
}

Bitmap PictureFile::Rasterise(int width, int height) const {
    std::string contents = bytes;
    if (isSvg) {
        // The library would keep the picture's proportions and leave a sliver of the bitmap empty, which shows as a
        // seam where the picture is stretched. So it is told the exact size; of two like attributes it takes the last.
        contents.insert(elementEnd,
                        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                    width, height, viewBox.x, viewBox.y, viewBox.z, viewBox.w));
    }
    const Bitmap bitmap = Decode(contents);
    // A PNG decodes at its own size whatever was asked for, so it is scaled here.
    return bitmap.width == width && bitmap.height == height ? bitmap : Resized(bitmap, width, height);
}

Bitmap PictureFile::Decode(const std::string& contents) const {
    // The stream reads straight from `contents` without copying; the 1 below has the loader close
    // it, even on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size()));
    const Surface loaded(IMG_LoadTyped_RW(stream, 1, isSvg ? "SVG" : "PNG"), SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        Fail(std::string("expected a picture: ") + SDL_GetError());
    }

    // The one format that the library premultiplies has its alpha in the same byte as ours.
    Bitmap bitmap(surface->w, surface->h);
    // Input and output are both called ARGB although the bytes are RGBA: the colour channels are
    // treated alike, so their order survives. The source has its own pitch, while the bitmap's
    // rows are packed.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

void PictureFile::Fail(const std::string& problem) const {
    throw AssetError(Assets::Path(file).string() + ": " + problem);
}
