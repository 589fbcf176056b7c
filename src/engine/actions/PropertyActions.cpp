/*
 * Builds the actions that change one property of a node. Nearly all the work is in Tween, which
 * reads a starting value when it is begun and hands it to a writer on each update. Actions that
 * need no starting value go through stateless(), and those of zero duration do their work in the
 * single update they get. Since the value is read at the start and not when the action is built, a
 * step of a sequence carries on from where the step before it left the node.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace engine::act {

namespace {

// Remembers what `read` finds on the node at the start, and lets `write` work from that.
template <class Read, class Write>
class Tween : public Action {
public:
    Tween(float seconds, Read read, Write write)
        : Action(seconds), m_read(std::move(read)), m_write(std::move(write))
    {
    }

    // Needs a target, so it may be called only between begin() and end(). m_from goes in as an
    // lvalue, which lets a writer keep notes in it from update to update, as move() does.
    void update(float fraction) override { m_write(*target(), m_from, fraction); }

private:
    void start() override { m_from = m_read(*target()); }

    Read m_read;
    Write m_write;
    std::invoke_result_t<Read, Node&> m_from{};
};

template <class Read, class Write>
Action* tween(float seconds, Read read, Write write)
{
    return pooled<Tween<Read, Write>>(seconds, std::move(read), std::move(write));
}

template <class Apply>
Action* stateless(float seconds, Apply apply)
{
    // The 0 fills the place of the starting value, which Tween cannot do without.
    return tween(
        seconds, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float fraction) { apply(node, fraction); });
}

// The way still planned, and where the last update left the node.
struct Path {
    Point from;
    Point to;
    Point last;
};

template <class Destination>
Action* move(float seconds, Destination destination)
{
    return tween(
        seconds,
        [destination](Node& node) {
            const Point here = node.getPosition();
            return Path{here, destination(here), here};
        },
        [](Node& node, Path& path, float fraction) {
            // Whatever moved the node since the last update shifts the whole path. On the way from
            // (0, 0) to (10, 0), a node pushed from (5, 0) to (5, 3) goes on along (0, 3) to (10,
            // 3) and ends there. This also means that moveTo() ends away from its position by as
            // much as others moved the node.
            const Point drift = node.getPosition() - path.last;
            path.from += drift;
            path.to += drift;
            // The last update takes the end point itself, free of rounding.
            node.setPosition(fraction == 1 ? path.to : path.from + (path.to - path.from) * fraction);
            path.last = node.getPosition();
        });
}

template <class Destination>
Action* scale(float seconds, Destination destination)
{
    return tween(
        seconds, [](Node& node) { return Point(node.getScaleX(), node.getScaleY()); },
        [destination](Node& node, Point from, float fraction) {
            // Worked out from the starting scale and not the present one, so scaleBy() does not
            // compound from frame to frame. Unlike moves, scales do not add up: of two at once,
            // the later write wins.
            const Point to = destination(from);
            node.setScaleX(std::lerp(from.x, to.x, fraction));
            node.setScaleY(std::lerp(from.y, to.y, fraction));
        });
}

float rotationOf(Node& node)
{
    return node.getRotation();
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float fraction)
{
    // The difference is taken in int, so it may be negative. The fraction of a step is cut off:
    // from 255 to 0, half way gives 127.
    return static_cast<std::uint8_t>(static_cast<int>(from + (to - from) * fraction));
}

} // namespace

Action* moveTo(float seconds, Point position)
{
    return move(seconds, [position](Point) { return position; });
}

Action* moveBy(float seconds, Point offset)
{
    return move(seconds, [offset](Point from) { return from + offset; });
}

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY)
{
    return scale(seconds, [=](Point) { return Point(scaleX, scaleY); });
}

Action* scaleBy(float seconds, float factor)
{
    return scale(seconds, [factor](Point from) { return from * factor; });
}

Action* rotateBy(float seconds, float degrees)
{
    return tween(seconds, rotationOf, [degrees](Node& node, float from, float fraction) {
        // Set from the starting angle, so a turn made by others in the meantime is overwritten.
        node.setRotation(from + degrees * fraction);
    });
}

Action* fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(
        seconds, [](Node& node) { return node.getOpacity(); },
        [opacity](Node& node, std::uint8_t from, float fraction) {
            // Starts from the opacity found on the node, where fadeIn() and fadeOut() jump to
            // their own starting value.
            node.setOpacity(mix(from, opacity, fraction));
        });
}

Action* fadeIn(float seconds)
{
    return stateless(seconds, [](Node& node, float fraction) { node.setOpacity(mix(0, kOpaque, fraction)); });
}

Action* fadeOut(float seconds)
{
    return stateless(seconds, [](Node& node, float fraction) { node.setOpacity(mix(kOpaque, 0, fraction)); });
}

Action* tintTo(float seconds, Color color)
{
    return tween(
        seconds, [](Node& node) { return node.getColor(); },
        [color](Node& node, Color from, float fraction) {
            node.setColor({mix(from.r, color.r, fraction), mix(from.g, color.g, fraction),
                           mix(from.b, color.b, fraction)});
        });
}

Action* delay(float seconds)
{
    // Does nothing but last: a sequence starts the next step after its duration.
    return stateless(seconds, [](Node&, float) {});
}

Action* place(Point position)
{
    return stateless(0, [position](Node& node, float) { node.setPosition(position); });
}

Action* show()
{
    return stateless(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide()
{
    return stateless(0, [](Node& node, float) { node.setVisible(false); });
}

Action* call(std::function<void()> function)
{
    // An instant action gets one update per run, so the function is called once each time. It may
    // stop the sequence it is part of, which Timeline checks for before going on.
    return stateless(0, [function = std::move(function)](Node&, float) { function(); });
}

} // namespace engine::act
