#pragma once

// Tells the player that saving has failed, or that a resource is missing or damaged: each once in a run, the
// log has the rest. It uses the host's alert, which needs no resource, and the game goes on as best it can.
class TroubleAlerts {
public:
    // Once a frame.
    void poll();

private:
    bool m_hasToldOfSave = false;
    bool m_hasToldOfResource = false;
};
