/*
 * Compiles fragment shaders behind a shared vertex shader and sends them their uniform values.
 * Programs with equal source share one Shader, found by its text, while each program keeps its own
 * values. A uniform's handle is its index in the Shader's list of names, so it outlives a GL
 * context; prepare() links again and looks the real locations up when the renderer reports another
 * context. Setting a value flushes the renderer first, and use() uploads the values just before a
 * draw.
 */
#include "engine/gfx/Program.h"

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

// u_pointsToClip holds 2 / size for each axis. On a target 960 points wide, x = 0 becomes -1, 480
// becomes 0 and 960 becomes 1; y grows upwards.
constexpr char kVertexSource[] = R"(
uniform vec2 u_pointsToClip;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_pointsToClip - 1.0, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision may be 16 bits: too few to address a large sheet, and slower on a software driver.
constexpr char kFragmentPreamble[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
)";

constexpr int kLogSize = 512;

// A failed compile is only logged here. The stage is attached all the same, and the link then
// fails, which is what the caller sees.
void attachStage(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, reason);
        logLine("[Program] does not compile: %s", reason);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so it goes when the
    // program does.
    glDeleteShader(shader);
}

// 0 on failure.
GLuint link(const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, (kFragmentPreamble + fragmentSource).c_str());
    // Bindings take effect at the next link, so they must precede it. The fixed numbers let the
    // renderer set up its vertex arrays once for all programs.
    glBindAttribLocation(program, Program::kPosition, "a_position");
    glBindAttribLocation(program, Program::kColor, "a_color");
    glBindAttribLocation(program, Program::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;

    char reason[kLogSize] = "";
    glGetProgramInfoLog(program, kLogSize, nullptr, reason);
    logLine("[Program] does not link: %s", reason);
    glDeleteProgram(program);
    return 0;
}

} // namespace

// What programs of the same source have in common. `uniformNames` only grows, and `locations`
// follows it index by index.
struct Program::Shader {
    std::string source;
    std::vector<std::string> uniformNames;
    // The rest belongs to the GL context.
    int context = 0;
    GLuint name = 0;
    GLint pointsToClipLocation = -1;
    std::vector<GLint> locations;

    // Brings the shader up to date with the current context and tells whether it can be used. The
    // context is noted before linking, so a source that fails is not tried again until the context
    // changes.
    bool prepare()
    {
        if (const int current = Renderer::instance().context(); context != current) {
            context = current;
            name = current ? link(source) : 0;
            pointsToClipLocation = name ? glGetUniformLocation(name, "u_pointsToClip") : -1;
            locations.clear();
        }
        // Names can be added after linking, so only the missing tail is looked up: with three
        // names and two locations, just the third. A name the shader lacks gets -1, which GL
        // ignores when a value is set.
        while (name && locations.size() < uniformNames.size())
            locations.push_back(glGetUniformLocation(name, uniformNames[locations.size()].c_str()));
        return name != 0;
    }
};

Program::Program(std::string_view fragmentSource)
{
    // A map keeps its entries in place when others are added, so the pointers that programs hold
    // stay valid.
    static auto* shaders = new std::map<std::string, Shader, std::less<>>;
    auto entry = shaders->find(fragmentSource);
    if (entry == shaders->end()) {
        entry = shaders->emplace(fragmentSource, Shader()).first;
        entry->second.source = fragmentSource;
    }
    m_shader = &entry->second;
}

int Program::uniformLocation(std::string_view name)
{
    std::vector<std::string>& names = m_shader->uniformNames;
    const size_t location = std::ranges::find(names, name) - names.begin();
    if (location == names.size())
        names.emplace_back(name);
    // The list may hold names that other programs added, so this one gets unset values for those
    // too. It never has more values than there are names, which use() relies on.
    m_uniforms.resize(names.size());
    return static_cast<int>(location);
}

void Program::setUniform(int location, int value)
{
    // Kept as a float so that all types share one array; whole numbers up to 2^24 survive this
    // exactly.
    assign(location, {Uniform::Type::Int, {static_cast<float>(value)}});
}

void Program::setUniform(int location, float value)
{
    assign(location, {Uniform::Type::Float, {value}});
}

void Program::setUniform(int location, const Matrix3& value)
{
    assign(location, {Uniform::Type::Matrix, value});
}

void Program::assign(int location, const Uniform& uniform)
{
    // A negative location turns into a huge number in the cast and is ignored like any other
    // unknown one. An unchanged value returns early and does not break the batch.
    if (static_cast<size_t>(location) >= m_uniforms.size() || m_uniforms[location] == uniform)
        return;
    // Quads still in the stream are meant for the old value.
    Renderer::instance().flush();
    m_uniforms[location] = uniform;
}

void Program::compile()
{
    m_shader->prepare();
}

bool Program::drawsLike(const Program& other) const
{
    return this == &other || (m_shader == other.m_shader && m_uniforms == other.m_uniforms);
}

// Needs a current context. All set values are sent each time, since programs that share a shader
// overwrite each other's values in the one GL program.
bool Program::use(const std::array<float, 2>& pointsToClip)
{
    if (!m_shader->prepare())
        return false;
    glUseProgram(m_shader->name);
    glUniform2fv(m_shader->pointsToClipLocation, 1, pointsToClip.data());
    for (size_t i = 0; i < m_uniforms.size(); ++i) {
        const GLint location = m_shader->locations[i];
        const Matrix3& value = m_uniforms[i].value;
        switch (m_uniforms[i].type) {
        case Uniform::Type::Unset: break;
        case Uniform::Type::Int: glUniform1i(location, static_cast<GLint>(value[0])); break;
        case Uniform::Type::Float: glUniform1f(location, value[0]); break;
        case Uniform::Type::Matrix: glUniformMatrix3fv(location, 1, GL_FALSE, value.data()); break;
        }
    }
    return true;
}

} // namespace engine
