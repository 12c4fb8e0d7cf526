/*
 * Draws glyphs into one shared texture when they are first asked for, as levels made from the
 * distance to their outline. Find returns a stored entry or has Add make one: Add takes the
 * outline from Font, finds room, and writes what Paint made of it. Paint feeds every segment to a
 * DistanceField before it reads a single distance, since any segment can still change any sign.
 * Glyphs fill rows from left to right and top to bottom, and their places are never given back.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/text/font.h"
#include "engine/scene/log.h"

namespace {

constexpr int kReachTexels = static_cast<int>(GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm + 0.5f);
constexpr int kLipTexels = static_cast<int>(GlyphAtlas::kLip * GlyphAtlas::kTexelsPerEm + 0.5f);

// Distances to an outline, in texels and negative inside. Texel (x, y) lies at the point (x, y), with y down.
class DistanceField {
public:
    explicit DistanceField(Vector2Int fieldSize)
        : size(fieldSize), texels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

    void AddSegment(Vector2 from, Vector2 to) {
        // A segment without length would make MeasureAround divide by zero.
        if (from == to) return;
        MeasureAround(from, to);
        CountCrossings(from, to);
    }

    float At(int x, int y) const {
        // Paint looks kLipTexels rows up, which leaves the field near its top. Nothing is drawn
        // there, so it counts as out of reach.
        if (y < 0) return kReachTexels;
        const Texel& texel = texels[Index(x, y)];
        return std::sqrt(texel.squaredDistance) * (texel.winding != 0 ? -1.0f : 1.0f);
    }

private:
    struct Texel {
        // Starting at the reach also caps the distance: a texel that no segment comes near keeps
        // this value.
        float squaredDistance = kReachTexels * kReachTexels;
        int winding = 0;
    };

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }

    void MeasureAround(Vector2 from, Vector2 to) {
        // Texels farther from the segment's box than the reach could not get a smaller distance,
        // so they are not visited.
        const Vector2Int first = glm::max(Vector2Int(glm::min(from, to)) - kReachTexels, 0);
        const Vector2Int last = glm::min(Vector2Int(glm::max(from, to)) + kReachTexels, size - 1);
        const Vector2 along = to - from;
        const Vector2 perUnit = along / glm::dot(along, along);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 offset = Vector2(x, y) - from;
                // The clamp keeps the nearest point on the segment. From (0, 0) to (4, 0), texel
                // (6, 3) gives 1.5, cut to 1, so the gap is (2, 3) and its square 13.
                const Vector2 gap = offset - along * Clamp01(glm::dot(offset, perUnit));
                float& nearest = texels[Index(x, y)].squaredDistance;
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
        }
    }

    // A texel is inside when the edges to its left do not cancel out.
    void CountCrossings(Vector2 from, Vector2 to) {
        // The lower bound counts and the upper one does not: a segment from y = 1 to y = 3 covers
        // rows 1 and 2. A corner shared by two segments is thus not counted twice as the contour
        // passes through it, and a level segment counts in no row, which also keeps InverseLerp
        // from a zero span.
        for (int y = CeilToInt(std::min(from.y, to.y)); y < CeilToInt(std::max(from.y, to.y)); ++y) {
            const float crossing = Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y)));
            for (int x = CeilToInt(crossing); x < size.x; ++x) texels[Index(x, y)].winding += to.y > from.y ? 1 : -1;
        }
    }

    Vector2Int size;
    std::vector<Texel> texels;
};

Rect BoxOf(const std::vector<Font::Segment>& outline) {
    // The outline must not be empty; Add returns before this if it is.
    Vector2 min = outline.front().from;
    Vector2 max = min;
    for (const Font::Segment& segment : outline) {
        min = glm::min(min, segment.to);
        max = glm::max(max, segment.to);
    }
    return Rect::FromCorners(min, max);
}

// `origin` is the glyph's origin in the bitmap, in texels from its top left corner.
Bitmap Paint(const std::vector<Font::Segment>& outline, Vector2Int size, Vector2 origin) {
    const auto toField = [&](Vector2 point) {
        // Outlines have y up and the field has y down. The half moves texel centres, which lie at
        // 0.5 in the bitmap, to the whole numbers that the field uses.
        return origin + Vector2(point.x, -point.y) * GlyphAtlas::kTexelsPerEm - 0.5f;
    };
    DistanceField field(size);
    for (const Font::Segment& segment : outline) field.AddSegment(toField(segment.from), toField(segment.to));

    const auto level = [&](int x, int y) { return GlyphAtlas::LevelAt(field.At(x, y) / GlyphAtlas::kTexelsPerEm); };
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float face = level(x, y);
            // The level kLipTexels rows up is that of the same glyph shifted down, so the second
            // channel combines the glyph with its lip.
            bitmap.At(x, y) = Rgba8::FromFloats(face, std::max(face, level(x, y - kLipTexels)), 0.0f, 1.0f);
        }
    }
    return bitmap;
}

}  // namespace

Rect GlyphAtlas::Entry::Uv(const Rect& area) const {
    constexpr float kUvPerEm = kTexelsPerEm / kSide;
    // The texture's v runs down while y runs up, so the bottom of the area gets the larger v and
    // the height turns negative.
    return {originUv.x + area.x * kUvPerEm, originUv.y - area.y * kUvPerEm, area.width * kUvPerEm,
            -area.height * kUvPerEm};
}

GlyphAtlas& GlyphAtlas::Get() {
    static auto* atlas = new GlyphAtlas;  // never freed: the context is gone before the statics are
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t code) {
    const auto found = entries.find(code);
    // Empty entries are stored too, so a glyph without room is tried, and warned about, only once.
    return found != entries.end() ? found->second : entries.emplace(code, Add(code)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(char32_t code) {
    const std::vector<Font::Segment> outline = Font::Get().Outline(code);
    if (outline.empty()) return {};

    const Rect shape = BoxOf(outline);
    // The reach is added on both sides, but the lip only to the height, since it hangs below the
    // glyph.
    const Vector2Int size =
        Vector2Int(glm::ceil(shape.Size() * kTexelsPerEm)) + 2 * kReachTexels + Vector2Int(0, kLipTexels);
    // Starts a new row below the tallest glyph of this one: from y = 40 with a row height of 30 it
    // goes on at (0, 70), and the height counts from 0 again.
    if (nextFree.x + size.x > kSide) nextFree = {0, nextFree.y + std::exchange(rowHeight, 0)};
    if (nextFree.y + size.y > kSide) {
        Log::Warning("There is no room for the glyph U+{0:04X}.", static_cast<unsigned>(code));
        return {};
    }

    // Puts the left and top edges of the shape one reach inside the bitmap, so that distances
    // outside the outline have room.
    const Vector2 origin = Vector2(kReach - shape.x, kReach + shape.Max().y) * kTexelsPerEm;
    texture.Write(nextFree.x, nextFree.y, Paint(outline, size, origin));
    // Storing the glyph's origin instead of its corner lets Uv map any area given in ems from that
    // origin.
    const Entry entry{shape, (Vector2(nextFree) + origin) / static_cast<float>(kSide)};
    nextFree.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return entry;
}
