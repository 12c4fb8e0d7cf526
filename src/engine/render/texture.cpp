/*
 * Keeps a picture in main memory and brings the driver's copy up to date on binding. Write only
 * records what changed, as a range of rows while the pixels are held and as patches once they are
 * gone. Bind uploads that, or the whole bitmap when the driver has no texture yet, and Upload then
 * clears the records.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

Texture::Texture(Bitmap pixels, Sampling sampling, bool forgetsPixels)
    : width(pixels.width),
      height(pixels.height),
      bitmap(std::move(pixels)),
      sampling(sampling),
      forgetsPixels(forgetsPixels) {}

void Texture::Write(int x, int y, const Bitmap& source) {
    if (source.pixels.empty()) {
        return;
    }
    if (bitmap.pixels.empty()) {
        // With no bitmap to write into, the patch keeps its own copy of the source until the next
        // bind.
        patches.push_back({x, y, source});
        return;
    }
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.At(0, row), source.width, &bitmap.At(x, y + row));
    }
    // One range covers all writes since the last upload: rows 10 to 20 and then 40 to 50 give 10
    // to 50. Equal ends mean no change.
    changedBegin = changedBegin < changedEnd ? std::min(changedBegin, y) : y;
    changedEnd = std::max(changedEnd, y + source.height);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    // Asked before Name, so that Upload knows whether the texture was there before this bind.
    const bool existed = texture.Exists();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (!existed || changedBegin < changedEnd || !patches.empty()) {
        Upload(existed);
    }
}

void Texture::Upload(bool existed) const {
    const bool repeats = sampling == Sampling::Repeating;
    if (!existed) {
        // Without pixels (they were lost with an earlier context) it starts out blank until its owner refills it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    } else if (changedBegin < changedEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedBegin, width, changedEnd - changedBegin, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.At(0, changedBegin));
    }
    // Sent in the order of writing, so the later of two overlapping patches wins.
    for (const Patch& patch : patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
    }
    if (repeats) {
        // The uploads touch level 0 only; the smaller levels must follow it.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    changedBegin = 0;
    changedEnd = 0;
    patches.clear();
    if (forgetsPixels) {
        bitmap = Bitmap();
    }
}
