/*
 * Holds four fragment shaders for sprite effects and builds them into programs, with the uniform
 * locations looked up once and kept beside each program. loadShader() does this on its first call
 * and returns at once after that. The sources use u_texture, v_texCoord and v_fragmentColor
 * without declaring them, so Program has to supply the declarations.
 */
#include "services/graphics/ShaderManager.h"

#include <memory>

using namespace engine;

namespace {

std::unique_ptr<ShaderManager> instance;

// u_effect picks one recolouring, and values outside 1 to 9 leave the colour as it is; texels with
// zero alpha are skipped. For effect 3, a luma of 0.5 and a value of 0.4 give mod(0.9, 0.729) +
// 0.275 = 0.446 for red and green.
constexpr char kFireSource[] = R"(
uniform int u_effect;
uniform float u_value;
vec3 burn(vec3 s, float v)
{
    float luma = dot(s, vec3(0.299, 0.587, 0.114));
    if (u_effect == 1) return vec3(1.0, mod(v + max(0.0, 1.0 - luma), 1.0), 0.0);
    if (u_effect == 2) return vec3(1.0, mod(v + luma, 1.0), 0.0);
    if (u_effect == 3) return vec3(vec2(mod(luma + v, 0.729) + 0.275), 1.0);
    if (u_effect == 4) s += v;
    if (u_effect == 5) s.b += v;
    if (u_effect == 6) s += vec3(-0.275, 0.196, 0.588);
    if (u_effect == 7) s = 1.0 - luma + vec3(0.0, 0.0, 0.392);
    if (u_effect == 8) s.rg += v;
    if (u_effect == 9) s.r += v;
    return clamp(s, 0.0, 1.0);
}
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a > 0.0)
        texel.rgb = burn(texel.rgb, u_value);
    gl_FragColor = v_fragmentColor * texel;
})";

// The weights add up to 1, so white stays white.
constexpr char kGraySource[] = R"(
uniform int u_effect;
uniform float u_value;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (u_effect == 1)
        texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    gl_FragColor = v_fragmentColor * texel;
})";

constexpr char kLightSource[] = R"(
uniform int u_effect;
uniform float u_f;
uniform float u_alpha;
void main()
{
    vec4 p = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    if (u_effect > 0 && p.a >= 0.5) {
        vec3 yuv = vec3(dot(p.rgb, vec3(0.299, 0.587, 0.114)),
                        dot(p.rgb, vec3(-0.147, -0.289, 0.436)),
                        dot(p.rgb, vec3(0.615, -0.515, -0.100)));
        yuv *= 1.0 + u_f * (1.0 - yuv);
        p.rgb = yuv.x + vec3(1.140 * yuv.z, -0.394 * yuv.y - 0.581 * yuv.z, 2.032 * yuv.y);
    }
    gl_FragColor = p;
})";

// v_fragmentColor plays no part here, so opacity has to come in through u_alpha.
constexpr char kColorMatrixSource[] = R"(
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
})";

Program* build(std::string_view source)
{
    Program* program = Program::create(source);
    // Uniform locations exist only once a program is linked, so this comes before the callers'
    // lookups.
    program->compile();
    return program;
}

} // namespace

ShaderManager* ShaderManager::getInstance()
{
    if (!instance)
        instance = std::make_unique<ShaderManager>();
    return instance.get();
}

void ShaderManager::destoryInstance()
{
    instance.reset();
}

void ShaderManager::loadShader()
{
    if (m_loaded)
        return;
    loadFireShader();
    loadGrayShader();
    loadLightShader();
    loadHueShader();
    m_loaded = true;
}

void ShaderManager::loadFireShader()
{
    Program* program = build(kFireSource);
    m_fire = ShaderFire{program, program->uniformLocation("u_effect"), program->uniformLocation("u_value")};
}

void ShaderManager::loadGrayShader()
{
    Program* program = build(kGraySource);
    m_gray = ShaderGray{program, program->uniformLocation("u_effect"), program->uniformLocation("u_value")};
}

void ShaderManager::loadLightShader()
{
    Program* program = build(kLightSource);
    m_light = ShaderLight{program, program->uniformLocation("u_effect"), program->uniformLocation("u_f"),
                          program->uniformLocation("u_alpha")};
}

void ShaderManager::loadHueShader()
{
    Program* program = build(kColorMatrixSource);
    m_hue = ShaderHue{program, program->uniformLocation("u_hue"), program->uniformLocation("u_alpha")};
}
