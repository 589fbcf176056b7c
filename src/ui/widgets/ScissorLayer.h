#pragma once

#include "engine/scene/Node.h"

// A node that clips its children to a fixed rectangle of the screen, in design points, wherever the node
// itself stands. It does not nest inside another clip.
class ScissorLayer : public engine::Node {
public:
    static ScissorLayer* createWithRect(const engine::Rect& rect)
    {
        return engine::pooled<ScissorLayer>(rect);
    }
    explicit ScissorLayer(const engine::Rect& rect) : m_rect(rect) {}

    void setNewRect(const engine::Rect& rect) { m_rect = rect; }
    void setScissorWork(bool works) { m_works = works; }

    void visit(const engine::Transform& parentToWorld) override;

private:
    engine::Rect m_rect;
    bool m_works = true;
};
