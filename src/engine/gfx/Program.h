#pragma once

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Matrix3 = std::array<float, 9>;

// A fragment shader with values for its uniforms, behind the engine's one vertex shader. The source is put
// after declarations of u_texture, v_texCoord and v_fragmentColor. Programs are cheap:
// a source is compiled once per GL context, however many programs share it.
class Program : public Object {
public:
    explicit Program(std::string_view fragmentSource);
    static Program* create(std::string_view fragmentSource) { return pooled<Program>(fragmentSource); }

    // A handle for setUniform(), valid for the life of this program, across GL contexts.
    int uniformLocation(std::string_view name);
    void setUniform(int location, int value);
    void setUniform(int location, float value);
    void setUniform(int location, const Matrix3& value);

    // Compiles the source now, and not in the frame that first draws with it.
    void compile();

    // For the renderer.
    enum Attribute { kPosition, kColor, kTexCoord };
    bool drawsLike(const Program& other) const;
    // False when the source does not compile; the reason is logged once.
    bool use(const std::array<float, 2>& pointsToClip);

private:
    struct Shader;
    struct Uniform {
        enum class Type { Unset, Int, Float, Matrix };
        Type type = Type::Unset;
        Matrix3 value{};

        bool operator==(const Uniform&) const = default;
    };

    void assign(int location, const Uniform& uniform);

    // Shaders live as long as the process.
    Shader* m_shader = nullptr;
    std::vector<Uniform> m_uniforms;
};

} // namespace engine
