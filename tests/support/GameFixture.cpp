/*
 * Builds a test's surroundings in layers: the host first, then either a bare running scene or the
 * launched game. A fatal failure in the host's SetUp also ends the derived one, so neither is
 * built on a host that failed to open.
 */
#include "support/GameFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"
#include "services/Common.h"
#include "services/graphics/ShaderManager.h"

using namespace engine;

void HostFixture::SetUp()
{
    ASSERT_EQ(openHost(options), "");
}

void SceneFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(HostFixture::SetUp());
    View::instance().setFrameSize(Size(options.width, options.height));
    Director::instance().setView(&View::instance());
    Common::init();
    ShaderManager::getInstance()->loadShader();
    m_scene = Scene::create();
    Director::instance().runWithScene(m_scene);
}

void GameFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(HostFixture::SetUp());
    ASSERT_EQ(launch(), "");
    step();
}
