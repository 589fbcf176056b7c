/*
 * Sends the node's scale to the engine as the music volume whenever an update finds it changed.
 */
#include "services/sound/XSoundScheduelNode.h"

#include "engine/audio/Audio.h"

#include <limits>

bool XSoundScheduelNode::init()
{
    if (!Node::init())
        return false;
    // No scene will enter the node, so it is done here, and stop() undoes it.
    onEnter();
    scheduleUpdate();
    return true;
}

void XSoundScheduelNode::stop()
{
    onExit();
    cleanup();
}

void XSoundScheduelNode::update(float /*dt*/)
{
    if (std::abs(getScale() - m_appliedVolume) <= std::numeric_limits<float>::epsilon())
        return;
    m_appliedVolume = getScale();
    engine::Audio::setMusicVolume(m_appliedVolume);
}
