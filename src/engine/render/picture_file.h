#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/maths.h"

// An SVG or PNG file in memory. A malformed one is a FatalError that names it.
class PictureFile {
public:
    explicit PictureFile(std::string asset);

    // The whole picture, stretched to that many pixels.
    Bitmap Rasterise(int width, int height) const;

    Vector2 size{0.0f, 0.0f};
    Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 padding{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void ReadSvgElement();
    // False when the element lacks the attribute.
    bool ReadNumbers(const std::string& element, const std::string& attribute, float* numbers, int count) const;
    Bitmap Decode(const std::string& contents) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string file;
    std::string bytes;
    bool isSvg = false;
    Vector4 viewBox{0.0f, 0.0f, 0.0f, 0.0f};
    std::size_t elementEnd = 0;  // just after the svg element's last attribute
};
