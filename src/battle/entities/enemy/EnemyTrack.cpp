/*
 * Moves a point along groups of curves, each leg flown at its own speed and followed by an
 * optional wait. A call either flies one step or counts one frame of waiting; when a leg is done,
 * the next leg, the next run of the group or the next group follows. Legs are joined end to end by
 * shifting each curve to where the point stands. The result of a step tells the enemy its heading,
 * a change of form and whether to die.
 */
#include "battle/entities/enemy/EnemyTrack.h"

#include "battle/entities/Flight.h"
#include "battle/entities/enemy/EnemyRules.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/Frames.h"

using namespace engine;

namespace {

constexpr float kWholeGap = 1000;
constexpr float kSteadyPull = 8;

Point pointOn(const TrackData& curve, float t)
{
    const auto& [p0, p1, p2, p3] = curve.points;
    return flight::pointOn({{{p0.x, p0.y}, {p1.x, p1.y}, {p2.x, p2.y}, {p3.x, p3.y}}}, t);
}

Point startOf(const TrackData& curve)
{
    return {curve.points[0].x, curve.points[0].y};
}

bool parksAtEnd(const Table<TrackGroup>& groups)
{
    // A negative wait on the very last leg means that the enemy stays there instead of dying when
    // the track ends.
    return !groups.empty() && !groups.back()->legs.empty() && groups.back()->legs.back().wait < 0;
}

} // namespace

EnemyTrack::Homing EnemyTrack::Homing::lasting(int frames)
{
    // Zero frames closes the whole gap in a single pull. Otherwise each pull takes 8 thousandths
    // of the gap that is left, 4 for a gap of 500. A negative count never pulls.
    return {frames, frames == 0 ? kWholeGap : kSteadyPull};
}

float EnemyTrack::Homing::pull(float gap)
{
    if (framesLeft < 0)
        return 0;
    --framesLeft;
    return gap * perMille / kWholeGap;
}

void EnemyTrack::setHoming(int xFrames, int yFrames)
{
    m_homingX = Homing::lasting(xFrames);
    m_homingY = Homing::lasting(yFrames);
}

void EnemyTrack::start(const Table<TrackGroup>& groups, std::optional<Point> from)
{
    m_groups = groups;
    m_groupIndex = 0;
    m_legIndex = 0;
    m_dieAtEnd = !parksAtEnd(groups);
    m_over = !refreshTrackData();
    m_moving = false;
    if (from)
        m_position = *from;
    // m_legs is empty here, so the lines below must not run.
    if (m_over)
        return;
    if (!from)
        m_position = startOf(*m_legs.front().curve);
    beginTrack();
}

EnemyTrack::Step EnemyTrack::cycleMove(bool sprinting)
{
    Step step;
    if (m_moving)
        fly(sprinting, step);
    else if (!m_over && !m_legs.empty() &&
             ++m_waitFrames > m_legs[m_legIndex].wait / Common::getAnimationInterval())
        gotoNextTrack(step);
    step.die = m_over && m_dieAtEnd;
    return step;
}

void EnemyTrack::fly(bool sprinting, Step& step)
{
    const Leg& leg = m_legs[m_legIndex];
    const Point previous = m_position;
    const Point gap = m_homingTarget - previous;
    // The pull adds up beside the curve, so the leg keeps its shape while it slides towards the
    // target.
    m_homingDrift += Point(m_homingX.pull(gap.x), m_homingY.pull(gap.y));
    ++m_framesOnTrack;
    const Point drift(0, m_framesOnTrack * m_yDrift * frames::stepScale());
    m_position = pointOn(*leg.curve, m_t) + m_offset + drift + m_homingDrift;
    // The first step of a leg only lands on its start, so it gives no direction; neither does a
    // step that goes nowhere.
    if (m_t > 0 && m_position != previous)
        step.heading = static_cast<int>(flight::directionBetween(previous, m_position));

    // Advanced after the point is placed, so the curve is not read beyond 1.
    m_t += leg.speed * (sprinting ? enemyRules::kSprintFactor : 1) * frames::stepScale();
    if (m_t <= 1)
        return;
    if (leg.wait > 0) {
        m_moving = false;
        m_waitFrames = 0;
    } else {
        // This may reload m_legs, so leg must not be used afterwards.
        gotoNextTrack(step);
    }
}

void EnemyTrack::gotoNextTrack(Step& step)
{
    if (++m_legIndex == m_legs.size() && trackOver())
        return;
    beginTrack();
    // Cleared as it is reported, so the group's later legs and runs do not change the form again.
    step.changeForm = std::exchange(m_formChanged, false);
}

void EnemyTrack::beginTrack()
{
    // At (120, 700), a curve that starts at (100, 900) is shifted by (20, -200). The offset takes
    // in all earlier drift, which is why the drifts restart from zero.
    m_offset = m_position - startOf(*m_legs[m_legIndex].curve);
    m_homingDrift = {};
    m_t = 0;
    m_framesOnTrack = 0;
    m_moving = true;
}

// Ends one run of the current group. True when there is nothing left to fly.
bool EnemyTrack::trackOver()
{
    m_legIndex = 0;
    // A repeat of 3 flies the group three times. Above the limit the count is not lowered, and the
    // group goes on for ever.
    if (m_repeatsLeft > TrackGroup::kMaxCountedRepeat || --m_repeatsLeft > 0)
        return false;
    ++m_groupIndex;
    if (refreshTrackData())
        return false;
    m_over = true;
    m_moving = false;
    return true;
}

// Loads the current group, passing over tracks that are not in the table and groups left without any.
bool EnemyTrack::refreshTrackData()
{
    const Table<TrackData>& curves = GameData::sharedGameData()->getTrackDatas();
    for (m_legs.clear(); m_groupIndex < m_groups.size(); ++m_groupIndex) {
        const TrackGroup& group = *m_groups[m_groupIndex];
        for (const TrackGroup::Leg& leg : group.legs) {
            if (TrackData* curve = curves.row(leg.trackId))
                m_legs.push_back({curve, leg.speed, leg.wait});
        }
        if (!m_legs.empty()) {
            m_repeatsLeft = group.repeat;
            // Compared before m_form is overwritten, so two groups in a row with the same form
            // cause no change.
            m_formChanged = group.form != m_form;
            m_form = group.form;
            return true;
        }
    }
    return false;
}
