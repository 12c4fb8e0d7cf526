#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// A small convex shape that straight cuts can be taken off, without allocating. `Vertex` needs a free function
// Mix(a, b, t) that blends two of them.
template <class Vertex>
class ConvexPolygon {
public:
    ConvexPolygon(std::initializer_list<Vertex> corners) : count(corners.size()) {
        std::ranges::copy(corners, vertices.begin());
    }

    // Keeps the part where `distance` of a vertex, which must be linear, is not negative.
    template <class Distance>
    void Cut(Distance distance) {
        const auto isOutside = [&](const Vertex& vertex) { return distance(vertex) < 0.0f; };
        if (std::none_of(vertices.begin(), vertices.begin() + count, isOutside)) return;

        const ConvexPolygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vertex& from = whole.vertices[i];
            const Vertex& to = whole.vertices[(i + 1) % whole.count];
            if (!isOutside(from)) Add(from);
            if (isOutside(from) != isOutside(to)) Add(Mix(from, to, distance(from) / (distance(from) - distance(to))));
        }
    }

    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        for (std::size_t i = 2; i < count; ++i) visit(vertices[0], vertices[i - 1], vertices[i]);
    }

private:
    static constexpr std::size_t kMaxCorners = 40;

    void Add(const Vertex& vertex) {
        if (count < kMaxCorners) vertices[count++] = vertex;
    }

    std::array<Vertex, kMaxCorners> vertices{};
    std::size_t count;
};
