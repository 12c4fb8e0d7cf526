#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/maths.h"

// The pair assets/shaders/NAME.vert and NAME.frag, compiled when first used. The files leave out the version and
// precision lines, and give their vertex inputs a `layout(location = N)`. Every program that exists when the window
// preloads is compiled then, so keep programs in statics of namespace scope or make them in a preload hook.
class ShaderProgram {
public:
    // Each of `defines` becomes a "#define" line of both stages.
    explicit ShaderProgram(std::string name, std::vector<std::string> defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Needs a context. A shader that does not compile is a FatalError with the driver's message.
    void Use();

    // These act on the program in use. A uniform that it lacks is ignored. `uniform` must be a string literal.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, const Matrix4& value);
    void Set(const char* uniform, const Vector4* values, int count);

    static void CompileAll();

private:
    void Compile();
    int Location(const char* uniform);

    std::string name;
    std::vector<std::string> defines;
    unsigned program = 0;
    int context = 0;
    std::vector<std::pair<const char*, int>> locations;
};
