#pragma once

#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace engine {
class Scene;
}

// Every test runs in a process of its own (see TestMain.cpp), so none has anything to tidy up.
// A fixture that wants another window, device or time changes `options` in its constructor.

// The host alone: Java, GL, the baked resources and an empty saves folder.
class HostFixture : public testing::Test, public GameDriver {
protected:
    void SetUp() override;

    Options options;
};

// The screen profile, the shaders and an empty running scene, with no game state in the way:
// for widgets, animations and entities.
class SceneFixture : public HostFixture {
protected:
    void SetUp() override;

    engine::Scene* scene() const { return m_scene; }

private:
    engine::Scene* m_scene = nullptr;
};

// The whole game on a fresh profile, one frame into its launch screen.
class GameFixture : public HostFixture {
protected:
    void SetUp() override;
};
