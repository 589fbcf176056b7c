/*
 * Collects textured quads into batches and draws each batch with one GL call. setMaterial() only
 * notes what comes next; draw() transforms a quad, drops it if it lies outside the target, takes
 * up the noted material and appends four vertices. flush() sends the batch, and runs before
 * anything the queued quads depend on changes: material, uniform, scissor or target. Targets form
 * a stack, with the outer ones saved by pushTarget() and restored by popTarget(). Without a
 * context the bookkeeping goes on, but nothing reaches GL.
 */
#include "engine/gfx/Renderer.h"

#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

// Gives 16384 vertices, so the highest index is 16383. The indices are 16 bits wide, so at most
// 16384 quads would fit.
constexpr size_t kQuadsPerCall = 4096;
constexpr size_t kVerticesPerQuad = 4;
// Two triangles that share the diagonal from bottom left to top right. The corners are numbered in
// the order in which draw() writes them.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 3, 2, 1};
constexpr float kOutlineWidth = 1;

constexpr char kPlainSource[] = R"(
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

// Rounds the edges, not the size, so that boxes that touch in points touch in pixels.
Rect wholePixels(const Rect& box)
{
    // A box from 10.4 to 15.6 becomes 10 to 16, six wide, and a neighbour that starts at 15.6
    // starts at 16 as well. Rounding the width of 5.2 would leave a gap.
    const float x = std::round(box.x);
    const float y = std::round(box.y);
    return {x, y, std::max(0.0f, std::round(box.maxX()) - x), std::max(0.0f, std::round(box.maxY()) - y)};
}

// True when all four corners lie beyond the same edge; merely touching the edge counts as beyond.
// A slanted quad that passes a corner of the target may be kept though it shows nothing, which
// costs only time.
bool outside(float a, float b, float c, float d, float limit)
{
    return std::max(std::max(a, b), std::max(c, d)) <= 0 || std::min(std::min(a, b), std::min(c, d)) >= limit;
}

void readInto(Image& image)
{
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL delivers the bottom row first, while an Image starts at the top.
    image.flipRows();
}

// Makes the texture the current draw target. The caller deletes the framebuffer.
GLuint attachFramebuffer(Texture& texture)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    return framebuffer;
}

} // namespace

Renderer& Renderer::instance()
{
    // Never destroyed: textures that die at exit still ask it for the context.
    static auto* renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer()
    : m_white(Texture::create(Image(1, 1, kWhite))), m_plainProgram(Program::create(kPlainSource)),
      m_vertices(kQuadsPerCall * kVerticesPerQuad)
{
    // The pattern is repeated with an offset of four: 0 1 2 3 2 1, then 4 5 6 7 6 5. The list
    // never changes afterwards; a flush uses as much of its front as it needs.
    for (size_t first = 0; first < m_vertices.size(); first += kVerticesPerQuad) {
        for (const uint16_t corner : kQuadIndices)
            m_indices.push_back(static_cast<uint16_t>(first + corner));
    }
}

void Renderer::contextCreated()
{
    contextLost();
    // A number not used before, and never 0, tells each Program::Shader that its GL names are out
    // of date.
    m_context = ++m_contextsSeen;

    // The vertices stay in our memory: a software driver reads them in place, and others copy them once.
    const Vertex& first = m_vertices.front();
    // GL keeps these addresses, so m_vertices must never be resized or reallocated. Colour bytes
    // are normalised: 255 arrives in the shader as 1.0.
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord})
        glEnableVertexAttribArray(attribute);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

// Queued quads are dropped, not drawn. Context 0 means that there is none.
void Renderer::contextLost()
{
    m_context = 0;
    m_vertexCount = 0;
}

void Renderer::beginFrame(const View& view)
{
    m_drawCalls = 0;
    m_frameSize = view.frameSize();
    // Set even without a context, because draw() sorts out quads by the target's size in points.
    m_target = {0, view.designSize(), wholePixels(view.viewport()), std::nullopt};
    if (!m_context)
        return;
    applyTarget();
    glClearColor(0, 0, 0, 1);
    // Clearing heeds the scissor but not the viewport. The new target has no scissor, so the
    // margins around the viewport turn black too.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame()
{
    flush();
    // So that the renderer never makes a texture look used.
    m_material = {};
    m_lastDrawCalls = m_drawCalls;
}

// Reads the framebuffer that is bound and does not flush, so quads still queued are not in the
// picture. Without a context the image is black.
Image Renderer::readFrame()
{
    Image image(static_cast<int>(m_frameSize.width), static_cast<int>(m_frameSize.height), kBlack);
    if (m_context)
        readInto(image);
    return image;
}

// Costs no flush by itself: the change counts only once a quad is really queued. endFrame(),
// popTarget() and prepare() leave no material behind, so this must be called again before the next
// draw(), or flush() discards the quads.
void Renderer::setMaterial(Texture* texture, Blend blend, Program* program)
{
    m_nextTexture = texture;
    m_nextProgram = program ? program : m_plainProgram.get();
    m_nextBlend = blend;
}

void Renderer::draw(const Quad& quad, const Transform& toWorld)
{
    const Point topLeft = toWorld.apply(quad.topLeft);
    const Point bottomLeft = toWorld.apply(quad.bottomLeft);
    const Point topRight = toWorld.apply(quad.topRight);
    const Point bottomRight = toWorld.apply(quad.bottomRight);
    if (outside(topLeft.x, bottomLeft.x, topRight.x, bottomRight.x, m_target.size.width) ||
        outside(topLeft.y, bottomLeft.y, topRight.y, bottomRight.y, m_target.size.height))
        return;

    if (m_nextTexture)
        adoptMaterial();
    // Checked after the material, whose change may just have emptied the buffer.
    if (m_vertexCount == m_vertices.size())
        flush();

    const TextureArea& area = quad.area;
    Vertex* vertex = &m_vertices[m_vertexCount];
    vertex[0] = {topLeft, area.left, area.top, quad.color};
    vertex[1] = {bottomLeft, area.left, area.bottom, quad.color};
    vertex[2] = {topRight, area.right, area.top, quad.color};
    vertex[3] = {bottomRight, area.right, area.bottom, quad.color};
    m_vertexCount += kVerticesPerQuad;
}

void Renderer::adoptMaterial()
{
    // The order matters: an empty material has no program, but its null texture already differs
    // from the next one, so the program is not touched.
    if (m_material.texture != m_nextTexture || m_material.blend != m_nextBlend ||
        !m_material.program->drawsLike(*m_nextProgram)) {
        flush();
        m_material = {m_nextTexture, m_nextProgram, m_nextBlend};
    }
    m_nextTexture = nullptr;
}

void Renderer::fillRect(const Rect& rect, Color color, const Transform& toWorld)
{
    if (color.a == 0)
        return;
    // The white texel leaves just the quad's colour. Red at alpha 128 is queued as (128, 0, 0,
    // 128), as the premultiplied blend expects.
    setMaterial(m_white, kBlendPremultiplied);
    draw(Quad::ofSize(rect.width, rect.height, {}, quadColor(color, color.a, true)),
         toWorld * Transform::translation(rect.origin()));
}

void Renderer::outlineRect(const Rect& rect, Color color, const Transform& toWorld)
{
    // The sides fit between the top and bottom lines, so that a translucent colour is not laid
    // twice on the corners. A box 10 by 5 gets two lines of 10 by 1 and two sides of 1 by 3.
    const float sideHeight = rect.height - 2 * kOutlineWidth;
    // Too thin to have an inside: a line.
    if (sideHeight < 0 || rect.width < 2 * kOutlineWidth) {
        const Size size(std::max(rect.width, kOutlineWidth), std::max(rect.height, kOutlineWidth));
        fillRect({rect.origin(), size}, color, toWorld);
        return;
    }
    fillRect({rect.x, rect.y, rect.width, kOutlineWidth}, color, toWorld);
    fillRect({rect.x, rect.maxY() - kOutlineWidth, rect.width, kOutlineWidth}, color, toWorld);
    for (const float x : {rect.x, rect.maxX() - kOutlineWidth})
        fillRect({x, rect.y + kOutlineWidth, kOutlineWidth, sideHeight}, color, toWorld);
}

void Renderer::flush()
{
    if (m_vertexCount == 0)
        return;
    // If any of these fails the batch is thrown away, yet still counted as a draw call. The check
    // for a texture also guards the program, as an empty material has neither.
    if (m_context && m_material.texture &&
        m_material.program->use({2 / m_target.size.width, 2 / m_target.size.height})) {
        m_material.texture->bind();
        applyBlend();
        // Three quads are 12 vertices and 18 indices.
        const size_t indexCount = m_vertexCount / kVerticesPerQuad * std::size(kQuadIndices);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_indices.data());
    }
    ++m_drawCalls;
    m_vertexCount = 0;
}

// With source alpha 1 the premultiplied blend is source + 0 * destination, so blending can be left
// out. Other programs are ruled out because they may compute a lower alpha, and one translucent
// vertex is enough to keep blending on for the batch.
bool Renderer::coversWhatIsBelow() const
{
    return m_material.texture->isOpaque() && m_material.blend == kBlendPremultiplied &&
           m_material.program == m_plainProgram &&
           std::all_of(m_vertices.data(), m_vertices.data() + m_vertexCount,
                       [](const Vertex& vertex) { return vertex.color.a == kOpaque; });
}

void Renderer::applyBlend() const
{
    // Full-screen backgrounds are much of a software driver's work, and need no blending.
    if (coversWhatIsBelow()) {
        glDisable(GL_BLEND);
        return;
    }
    enableBlend(m_material.blend);
}

void Renderer::enableBlend(Blend blend)
{
    // Alpha is always coverage: the window stays opaque, as the blends by destination alpha expect.
    glEnable(GL_BLEND);
    // Colour follows the chosen factors, alpha does not: half coverage on an opaque pixel gives
    // 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Goes through a whole draw with this texture, blend and program, so that work a driver puts off
// until first use happens now.
void Renderer::prepare(Texture& texture, Blend blend, Program* program)
{
    if (!m_context)
        return;
    // Must come first, since the empty quad below overwrites the start of the vertex buffer.
    flush();
    m_material = {};
    Program& chosen = program ? *program : *m_plainProgram;
    if (!chosen.use({2 / m_target.size.width, 2 / m_target.size.height}))
        return;
    texture.bind();
    enableBlend(blend);
    // A quad without area touches no pixel.
    std::fill_n(m_vertices.begin(), kVerticesPerQuad, Vertex{});
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::size(kQuadIndices)), GL_UNSIGNED_SHORT,
                   m_indices.data());
}

void Renderer::setScissor(const std::optional<Rect>& rect)
{
    // A target without area gives no scale from points to pixels, so the scissor is lifted.
    if (!rect || m_target.size.width <= 0 || m_target.size.height <= 0) {
        setScissorBox(std::nullopt);
        return;
    }
    setScissorBox(wholePixels(m_target.pointsToPixels().apply(*rect)));
}

void Renderer::setScissorPixels(int x, int y, int width, int height)
{
    setScissorBox(wholePixels({x, y, width, height}));
}

// In points again, but from the box rounded to whole pixels, so it can differ slightly from what
// setScissor() was given.
std::optional<Rect> Renderer::getScissor() const
{
    if (!m_target.scissor)
        return std::nullopt;
    return m_target.pointsToPixels().inverse().apply(*m_target.scissor);
}

void Renderer::setScissorBox(const std::optional<Rect>& box)
{
    if (box == m_target.scissor)
        return;
    // The queued quads were drawn under the old box. Setting the same box again returns above and
    // keeps the batch whole.
    flush();
    m_target.scissor = box;
    if (m_context)
        applyScissor();
}

void Renderer::applyScissor() const
{
    if (const std::optional<Rect>& box = m_target.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(box->x), GLint(box->y), GLsizei(box->width), GLsizei(box->height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Renderer::applyTarget() const
{
    const Rect& box = m_target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    glViewport(GLint(box.x), GLint(box.y), GLsizei(box.width), GLsizei(box.height));
    applyScissor();
}

// Redirects drawing into the texture, cleared to transparent, until the matching popTarget(). The
// outer target is saved with its scissor, which does not apply in here.
void Renderer::pushTarget(Texture& texture)
{
    flush();
    m_outerTargets.push_back(m_target);
    m_target = {0, texture.getContentSize(), Rect(0, 0, texture.getPixelWidth(), texture.getPixelHeight()),
                std::nullopt};
    if (!m_context)
        return;
    m_target.framebuffer = attachFramebuffer(texture);
    applyTarget();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Needs a pushTarget() before it, as the stack must not be empty. The flush comes first, so that
// the last quads still land in the texture.
void Renderer::popTarget()
{
    flush();
    m_material = {};
    const GLuint framebuffer = m_target.framebuffer;
    m_target = m_outerTargets.back();
    m_outerTargets.pop_back();
    if (!m_context)
        return;
    applyTarget();
    // Deleted only once the outer framebuffer is bound again.
    glDeleteFramebuffers(1, &framebuffer);
}

Image Renderer::readPixels(Texture& texture)
{
    Image image(texture.getPixelWidth(), texture.getPixelHeight());
    if (!m_context)
        return image;
    // The texture may be the current target, with quads for it still waiting.
    flush();
    const GLuint framebuffer = attachFramebuffer(texture);
    readInto(image);
    // Only the framebuffer binding was changed, so the viewport and scissor need no restoring.
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

} // namespace engine
