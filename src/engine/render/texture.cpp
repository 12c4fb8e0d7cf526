#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

Texture::Texture(Bitmap bitmap, Sampling sampling) : bitmap(std::move(bitmap)), sampling(sampling) {}

void Texture::Write(int x, int y, const Bitmap& source) {
    if (source.pixels.empty()) {
        return;
    }
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.At(0, row), source.width, &bitmap.At(x, y + row));
    }
    changedBegin = changedBegin < changedEnd ? std::min(changedBegin, y) : y;
    changedEnd = std::max(changedEnd, y + source.height);
}

void Texture::Bind(int unit) const {
    const bool existed = texture.Exists();
    const bool repeats = sampling == Sampling::Repeating;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (existed && changedBegin >= changedEnd) {
        return;
    }

    if (existed) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedBegin, Width(), changedEnd - changedBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.At(0, changedBegin));
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (repeats) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    changedBegin = 0;
    changedEnd = 0;
}
