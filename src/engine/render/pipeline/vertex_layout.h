#pragma once

// Private to the engine: includes the driver's header.

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "engine/render/gpu.h"

enum class AttributeType {
    Float,
    Byte,     // 0 to 255
    Fraction  // a byte that the shader sees as 0 to 1
};

// Binds the buffer and replaces its contents.
template <typename Element>
void FillBuffer(GLenum target, GpuObject& buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

// Feeds a shader input from a member of the elements of the bound buffer.
template <typename Element>
void SetAttribute(GLuint location, GLint components, AttributeType type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          type == AttributeType::Fraction ? GL_TRUE : GL_FALSE, sizeof(Element),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}
