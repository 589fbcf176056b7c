#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/Quad.h"
#include "engine/gfx/Texture.h"

#include <optional>
#include <vector>

namespace engine {

class View;

// Collects the quads of all nodes in one stream and hands them to GL only when the texture, the program, the
// blend or the scissor box changes. Positions are design points from the bottom left. Without a GL context
// it draws nothing, and everything else still works.
class Renderer {
public:
    static Renderer& instance();

    // Told by whoever owns the GL context. Textures and programs load themselves again into a new one.
    void contextCreated();
    void contextLost();
    // A number that differs for every context; 0 while there is none.
    int context() const { return m_context; }

    void beginFrame(const View& view);
    void endFrame();
    // Of the frame that ended last.
    int drawCalls() const { return m_lastDrawCalls; }
    // The whole window, letterbox included. Call it after endFrame() and before the buffers are swapped.
    Image readFrame();

    // Chooses what the following quads are drawn with. A null program is the plain texture-times-colour one;
    // the texture is never null.
    void setMaterial(Texture* texture, Blend blend, Program* program = nullptr);
    void draw(const Quad& quad, const Transform& toWorld);
    // Plain colour, with straight alpha.
    void fillRect(const Rect& rect, Color color, const Transform& toWorld);
    void outlineRect(const Rect& rect, Color color, const Transform& toWorld);
    void flush();
    // Has the driver build now what drawing with this material takes, and not in the first frame that draws
    // with it: a software driver makes code for each blend, program and kind of texture. Draws nothing.
    void prepare(Texture& texture, Blend blend, Program* program = nullptr);

    // Clips to a rectangle in design points, or to nothing; getScissor()'s answer restores a clip.
    void setScissor(const std::optional<Rect>& rect);
    // Clips to a box in window pixels.
    void setScissorPixels(int x, int y, int width, int height);
    void clearScissor() { setScissor(std::nullopt); }
    std::optional<Rect> getScissor() const;

    // For RenderTexture: until popTarget(), drawing goes to the texture, which is cleared.
    void pushTarget(Texture& texture);
    void popTarget();
    // What was drawn into the texture, the right way up.
    Image readPixels(Texture& texture);

private:
    struct Vertex {
        Point position;
        float u, v;
        Color color;
    };
    struct Material {
        Ref<Texture> texture;
        Ref<Program> program;
        Blend blend;
    };
    // The window or a texture. The viewport and the scissor box are in its pixels, `size` in points.
    struct Target {
        unsigned framebuffer = 0;
        Size size;
        Rect viewport;
        std::optional<Rect> scissor;

        Transform pointsToPixels() const
        {
            return {viewport.width / size.width, 0, 0, viewport.height / size.height, viewport.x, viewport.y};
        }
    };

    Renderer();
    void adoptMaterial();
    bool coversWhatIsBelow() const;
    void applyBlend() const;
    static void enableBlend(Blend blend);
    void applyTarget() const;
    void applyScissor() const;
    void setScissorBox(const std::optional<Rect>& box);

    Ref<Texture> m_white;
    Ref<Program> m_plainProgram;
    // What setMaterial() chose. It is adopted by the first quad that is not off the target.
    Texture* m_nextTexture = nullptr;
    Program* m_nextProgram = nullptr;
    Blend m_nextBlend;
    Material m_material;
    std::vector<Vertex> m_vertices;
    size_t m_vertexCount = 0;
    std::vector<uint16_t> m_indices;
    Target m_target;
    std::vector<Target> m_outerTargets;
    Size m_frameSize;
    int m_context = 0;
    int m_contextsSeen = 0;
    int m_drawCalls = 0;
    int m_lastDrawCalls = 0;
};

} // namespace engine
