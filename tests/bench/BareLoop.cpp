/*
 * Draws a fixed list of quads with plain GL calls and times it, as a measure to hold the game's
 * renderer against. The quads become one array of triangles up front, so the timed loop holds just
 * a clear, one draw call and the wait for GL. It needs a current GL context and replaces the
 * program, the blending and the vertex pointer in it.
 */
#include "bench/BareLoop.h"

#include "bench/TimedDriver.h"
#include "engine/gfx/Texture.h"
#include "services/Common.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

constexpr const char* kVertexShader = R"(
attribute vec4 vertex;
varying vec2 texel;
void main() { gl_Position = vec4(vertex.xy, 0.0, 1.0); texel = vertex.zw; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 texel;
void main() { gl_FragColor = texture2D(picture, texel); })";

void useBareProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A location bound by name takes effect at the next link, so this must come before
    // glLinkProgram.
    glBindAttribLocation(program, 0, "vertex");
    glLinkProgram(program);
    glUseProgram(program);
}

std::vector<float> trianglesOf(const std::vector<Quad>& quads)
{
    std::vector<float> vertices;
    const auto add = [&](Point corner, float u, float v) {
        // Maps design points to GL's range from -1 to 1: on a view 480 wide, x = 0 gives -1, 240
        // gives 0 and 480 gives 1.
        vertices.insert(vertices.end(), {2 * corner.x / Common::viewWidth() - 1,
                                         2 * corner.y / Common::viewHeight() - 1, u, v});
    };
    for (const Quad& quad : quads) {
        const TextureArea& area = quad.area;
        // Two triangles share the diagonal from top right to bottom left, so a quad takes six
        // vertices, or 24 floats.
        add(quad.topLeft, area.left, area.top);
        add(quad.bottomLeft, area.left, area.bottom);
        add(quad.topRight, area.right, area.top);
        add(quad.bottomRight, area.right, area.bottom);
        add(quad.topRight, area.right, area.top);
        add(quad.bottomLeft, area.left, area.bottom);
    }
    return vertices;
}

} // namespace

double bareFrameMs(const std::vector<Quad>& quads, Texture& texture, int frames)
{
    constexpr int kFloatsPerVertex = 4;
    const std::vector<float> vertices = trianglesOf(quads);
    useBareProgram();
    texture.bind();
    // With no array buffer bound, GL reads straight from this vector at each draw, so it must live
    // and keep its size until the loop ends.
    glVertexAttribPointer(0, kFloatsPerVertex, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const double start = millisecondsNow();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
        // Drawing calls may return before the work is done; without this wait the time would cover
        // little more than the submission.
        glFinish();
        times.push_back(millisecondsNow() - start);
    }
    return percentile(times, 0.5);
}
