#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/picture_file.h"
#include "engine/scene/screen.h"
#include "engine/storage/assets.h"

namespace {

// A picture is kept at a few magnifications, so that it is never shrunk by more than half when drawn.
constexpr std::array<float, 5> kMagnifications{0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr std::size_t kPreloadedLevel = 2;  // that every picture has from the start
static_assert(kMagnifications[kPreloadedLevel] == 1.0f);
constexpr float kTolerableStretch = 1.2f;
constexpr float kLargestSide = 2000.0f;  // pixels
constexpr float kIconSide = 256.0f;      // pictures up to this size tend to be drawn at other sizes too
// Pixels along the longer side of the opacity kept for hit tests and for what covers what. That is finer than a
// finger or a probe needs, and keeps it a small part of what the picture itself takes.
constexpr float kOpacitySide = 128.0f;

std::optional<std::string> FindFile(std::string_view name) {
    for (const char* ending : {".svg", ".png"}) {
        std::string file = "pictures/" + std::string(name) + ending;
        if (Assets::Exists(file)) return file;
    }
    return std::nullopt;
}

}  // namespace

struct Sprite::Picture {
    Picture(std::string name, const std::string& asset) : name(std::move(name)), file(asset) {}

    Bitmap Rasterise(float scale) const {
        const Vector2 pixels = file.size * std::min(scale, kLargestSide / std::max(file.size.x, file.size.y));
        return file.Rasterise(static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
    }

    std::string name;
    PictureFile file;
    std::array<AtlasRegion, kMagnifications.size()> regions;
    int generation = 0;
    // Alpha only, a byte a pixel, the top row first; made on the first question.
    int opacityWidth = 0;
    int opacityHeight = 0;
    std::vector<std::uint8_t> opacity;
    std::optional<Texture> repeating;
};

Sprite::Sprite(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> pictures;
    if (name.empty()) {
        return;
    }
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        const std::string key(name);
        const auto file = FindFile(name);
        if (!file) {
            throw AssetError("Unknown picture \"" + key + "\": there is no pictures/" + key + ".svg or .png");
        }
        found = pictures.try_emplace(key, key, *file).first;
    }
    picture = &found->second;
}

bool Sprite::Exists(std::string_view name) {
    return FindFile(name).has_value();
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> names;
    for (const char* ending : {".svg", ".png"}) {
        for (const std::string& asset : Assets::List("pictures", ending))
            names.push_back(asset.substr(asset.find('/') + 1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return picture != nullptr ? picture->name : none;
}

Vector2 Sprite::Size() const {
    return picture != nullptr ? picture->file.size : Vector2(0.0f);
}

Vector4 Sprite::Border() const {
    return picture != nullptr ? picture->file.border : Vector4(0.0f);
}

Vector4 Sprite::Padding() const {
    return picture != nullptr ? picture->file.padding : Vector4(0.0f);
}

float Sprite::AlphaAt(Vector2 point) const {
    if (picture == nullptr) {
        return 1.0f;
    }
    if (!(point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f)) {
        return 0.0f;
    }
    if (picture->opacity.empty()) {
        const float side = std::max(Size().x, Size().y);
        const Bitmap bitmap = picture->Rasterise(std::min(1.0f, kOpacitySide / side));
        picture->opacityWidth = bitmap.width;
        picture->opacityHeight = bitmap.height;
        picture->opacity.reserve(bitmap.pixels.size());
        for (const Rgba8& pixel : bitmap.pixels) picture->opacity.push_back(pixel.a);
    }
    const int width = picture->opacityWidth;
    const int height = picture->opacityHeight;
    const int x = std::min(static_cast<int>(point.x * static_cast<float>(width)), width - 1);
    const int y = std::min(static_cast<int>((1.0f - point.y) * static_cast<float>(height)), height - 1);
    return static_cast<float>(picture->opacity[static_cast<std::size_t>(y * width + x)]) / 255.0f;
}

AtlasRegion Sprite::Region(float magnification) const {
    if (picture == nullptr) {
        return Atlas::White();
    }
    if (picture->generation != Atlas::Generation()) {
        picture->generation = Atlas::Generation();
        picture->regions = {};
    }

    std::size_t level = 0;
    while (level + 1 < kMagnifications.size() && kMagnifications[level] * kTolerableStretch < magnification) {
        ++level;
    }
    // A picture gains nothing from more pixels than the screen has, and those above the preloaded ones would be
    // rasterised in the middle of play.
    const float largestSide = std::max(Size().x, Size().y) * Atlas::Scale();
    const auto screenSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    while (level > kPreloadedLevel && largestSide * kMagnifications[level] > screenSide) {
        --level;
    }
    AtlasRegion& region = picture->regions[level];
    if (region.texture == nullptr) {
        region = Atlas::Add(picture->Rasterise(kMagnifications[level] * Atlas::Scale()));
    }
    return region;
}

const Texture* Sprite::RepeatingTexture() const {
    if (picture == nullptr) {
        return nullptr;
    }
    if (!picture->repeating) {
        picture->repeating.emplace(picture->Rasterise(1.0f), Texture::Sampling::Repeating);
    }
    return &*picture->repeating;
}

void Sprite::Preload() const {
    Region();
    if (std::max(Size().x, Size().y) <= kIconSide) {
        Region(0.25f);
        Region(0.5f);
    }
}

void Transfer(Archive& archive, Sprite& sprite) {
    std::string name = sprite.Name();
    archive.Value(name);
    if (!archive.IsReading()) return;
    archive.Require(name.empty() || Sprite::Exists(name), "the name of a picture");
    sprite = Sprite(name);
}
