/*
 * Builds shader programs from pairs of files and sets their uniforms. Each live object is in one
 * registry, which CompileAll walks to compile ahead of time; otherwise the first Use in a context
 * does it. Use compares the stored context number with the present one, so a new context brings a
 * rebuild. Call Use before Set, because glUniform acts on the program in use.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/gpu.h"
#include "engine/scene/errors.h"
#include "engine/storage/assets.h"

namespace {

// Created inside the first constructor that registers, so it is ready for statics in any file and
// outlives them at exit.
std::vector<ShaderProgram*>& AllPrograms() {
    static std::vector<ShaderProgram*> programs;
    return programs;
}

using DriverMessage = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines) {
        source += "#define " + define + "\n";
    }
    // The #line makes the driver count from the file's own first line, whatever number of defines
    // stands before it.
    source += "#line 1\n" + Assets::ReadFile(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        DriverMessage message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw FatalError(file + ": " + message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::vector<std::string> defines)
    : name(std::move(name)), defines(std::move(defines)) {
    AllPrograms().push_back(this);
}

ShaderProgram::~ShaderProgram() {
    std::erase(AllPrograms(), this);
    // A program's number means something only in the context that made it; in a later one it could
    // be another program.
    if (context != 0 && context == Gpu::Context()) {
        glDeleteProgram(program);
    }
}

void ShaderProgram::CompileAll() {
    for (ShaderProgram* each : AllPrograms()) {
        each->Use();
    }
}

void ShaderProgram::Use() {
    if (context != Gpu::Context()) {
        Compile();
    }
    glUseProgram(program);
}

void ShaderProgram::Compile() {
    program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, "shaders/" + name + ".vert", defines);
    AttachStage(program, GL_FRAGMENT_SHADER, "shaders/" + name + ".frag", defines);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        DriverMessage message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw FatalError("shaders/" + name + ": " + message.data());
    }
    // Stored only after a successful link, so that a Use after a failure compiles again.
    context = Gpu::Context();
    locations.clear();
}

int ShaderProgram::Location(const char* uniform) {
    // Compares addresses, not text, which is why names must be literals. A missing uniform is kept
    // too, as -1, which glUniform ignores.
    for (const auto& [known, location] : locations) {
        if (known == uniform) {
            return location;
        }
    }
    return locations.emplace_back(uniform, glGetUniformLocation(program, uniform)).second;
}

void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vector2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void ShaderProgram::Set(const char* uniform, Vector3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, Vector4 value) {
    Set(uniform, &value, 1);
}

void ShaderProgram::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(const char* uniform, const Vector4* values, int count) {
    glUniform4fv(Location(uniform), count, &values->x);
}
