/*
 * Stretches a beam between two enemies and tests whether it touches a rectangle. The three
 * animation pieces are built once from one file; after that, each frame steps their pictures and
 * then places, turns and clips them from the enemies' current positions. The touch test works out
 * the same line again from those positions instead of reading the nodes, and takes only the
 * thickness and sideways offset from the beam's current animation frame. The enemies are held by
 * plain pointers, so both must outlive their use here.
 */
#include "battle/entities/enemy/EnemyLaser.h"

#include "anim/AnimationElement.h"
#include "battle/entities/Flight.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/enemy/EnemyRules.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDefaultAttack = 1500;
constexpr int kEndAnimation = 1;
constexpr int kBeamAnimation = 2;
constexpr int kEndZ = 0;
constexpr int kBeamZ = 2;
constexpr int kTagContainer = 0;
constexpr int kTagBeam = 1;

AnimationElement* addPiece(Node& container, AnimationFile* file, int animation, int z)
{
    AnimationElement* piece = AnimationElement::create(file, {"enemy/laser-pair.png"});
    piece->startAnimation(animation);
    container.addChild(piece, z);
    return piece;
}

Point positionOf(const EnemyPlane& enemy)
{
    return {enemy.getPosX(), enemy.getPosY()};
}

} // namespace

bool EnemyLaser::init(EnemyPlane* from, EnemyPlane* to)
{
    AnimationFile* file = AnimationFile::addAnimationFile("enemy/laser-pair.am");
    if (!file)
        return false;
    m_from = from;
    m_to = to;
    // The damage is copied once, so a later change to the first enemy's attack does not reach the
    // beam; setAttack() does.
    m_attack = from ? from->getAttack(kMainWeapon) : kDefaultAttack;

    Node* container = Node::create();
    addChild(container, 0, kTagContainer);
    m_beam = addPiece(*container, file, kBeamAnimation, kBeamZ);
    m_beam->setTag(kTagBeam);
    m_fromEnd = addPiece(*container, file, kEndAnimation, kEndZ);
    m_toEnd = addPiece(*container, file, kEndAnimation, kEndZ);
    return true;
}

void EnemyLaser::cycle(float)
{
    if (m_dead)
        return;
    for (AnimationElement* piece : {m_beam, m_fromEnd, m_toEnd})
        piece->cycle();
    // Aiming comes after the animation step, so that clipBeam() reads the box of the frame now
    // showing.
    setAim();
}

void EnemyLaser::setAim()
{
    if (!m_from || !m_to)
        return;
    const Point from = positionOf(*m_from);
    const Point to = positionOf(*m_to);
    const float degrees = flight::directionBetween(from, to);
    // Directions run counterclockwise and node rotation clockwise, hence the minus sign.
    m_beam->setRotation(-degrees);
    m_beam->setPosition(from);
    clipBeam(from, to, degrees);
    m_fromEnd->setPosition(from);
    m_toEnd->setPosition(to);
}

// The picture is longer than any span: it is cut to the box between the enemies, widened by its thickness.
void EnemyLaser::clipBeam(Point from, Point to, float degrees)
{
    const Rect* box = enemyRules::boxOrNull(m_beam->attackRect());
    if (!box)
        return;
    const auto [cos, sin] = flight::unitVector(degrees);
    // A level beam 20 thick from (100, 300) to (200, 300) has sin 0 and cos 1, so it gains no
    // width and 20 of height: the cut is 100 by 20, starting at (100, 290). Without the extra, a
    // level or upright beam would be cut to nothing.
    const int extraWidth = std::abs(static_cast<int>(sin * box->height));
    const int extraHeight = std::abs(static_cast<int>(cos * box->height));
    const float parentX = getParent() ? getParent()->getPositionX() : 0;
    m_beam->setScissorRect({std::min(from.x, to.x) - extraWidth / 2 + parentX,
                            std::min(from.y, to.y) - extraHeight / 2,
                            std::abs(static_cast<int>(from.x - to.x)) + extraWidth,
                            std::abs(static_cast<int>(from.y - to.y)) + extraHeight});
}

// Nine points of the rectangle are turned into the beam's own frame, where the beam lies along x.
bool EnemyLaser::hurtPlane(const Rect& rect) const
{
    const Rect* box = enemyRules::boxOrNull(m_beam->attackRect());
    if (m_dead || !box || !m_from || !m_to)
        return false;
    const Point from = positionOf(*m_from);
    const Point to = positionOf(*m_to);
    // The frame's own x and width are left out, because the picture is longer than the span.
    const Rect beam(0, box->y, (to - from).length(), box->height);
    const auto [cos, sin] = flight::unitVector(flight::directionBetween(from, to));

    for (float x : {rect.x, rect.center().x, rect.maxX()}) {
        for (float y : {rect.y, rect.center().y, rect.maxY()}) {
            const Point point = Point(x, y) - from;
            // The first product is the distance along the beam, the second the distance to its
            // side. For a beam from (100, 100) to (100, 300), the point (105, 150) becomes (50,
            // -5).
            if (beam.contains({point.x * cos + point.y * sin, point.y * cos - point.x * sin}))
                return true;
        }
    }
    return false;
}
