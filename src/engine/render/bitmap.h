#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// One pixel or vertex colour, a byte a channel.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel is clamped to 0..1.
    static Rgba8 FromFloats(float r, float g, float b, float a);

    bool operator==(const Rgba8&) const = default;
};

// A picture in main memory: the top row first, colours premultiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    Rgba8& At(int x, int y) { return pixels[Index(x, y)]; }
    const Rgba8& At(int x, int y) const { return pixels[Index(x, y)]; }

    // Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};
