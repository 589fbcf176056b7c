/*
 * Checks particle systems built from property lists, by counting particles and draw calls and by
 * looking at the pixels drawn. The create helper writes a list and its picture to files and loads
 * them as the game would, so a test names just the keys it cares about. Time passes in frames
 * through step, and render has to follow before pixels are compared.
 */
#include "engine/io/Files.h"
#include "engine/nodes/ParticleBatch.h"
#include "services/graphics/ParticleSystemManager.h"
#include "services/graphics/ParticleSystemQuad.h"
#include "support/GlFixture.h"

#include <map>

using namespace engine;

namespace {

class Particles : public GlFixture {
protected:
    using Keys = std::map<std::string, std::string>;

    // Unless the keys say otherwise: 30 still, opaque red particles a second, each living for one second.
    ParticleSystemQuad* create(Keys keys, Point position = {20, 20})
    {
        // Inserting leaves keys that are already there untouched, so the caller's values win over
        // these defaults.
        keys.insert({{"maxParticles", "30"},
                     {"duration", "-1"},
                     {"particleLifespan", "1"},
                     {"blendFuncSource", "770"},
                     {"blendFuncDestination", "771"},
                     {"startColorRed", "1"},
                     {"startColorAlpha", "1"},
                     {"finishColorRed", "1"},
                     {"finishColorAlpha", "1"},
                     {"startParticleSize", "4"},
                     {"finishParticleSize", "-1"},
                     {"sourcePositionx", std::to_string(position.x)},
                     {"sourcePositiony", std::to_string(position.y)},
                     {"textureFileName", "elsewhere/dot.png"}});
        std::string xml = "<plist><dict>";
        for (const auto& [key, value] : keys)
            xml += "<key>" + key + "</key><string>" + value + "</string>";
        // A new path for each list, so that one kept from an earlier call is not used again.
        const std::string path = "particle/" + std::to_string(++m_lists) + ".plist";
        writeFile(path, xml + "</dict></plist>");
        // The list names another directory, but the picture is looked for beside the list.
        writePicture("particle/dot.png", Image(4, 4, kWhite));
        return ParticleSystemQuad::create(path);
    }

private:
    int m_lists = 0;
};

} // namespace

TEST_F(Particles, ABurstFliesStopsEmittingAndRemovesItself)
{
    const Ref<ParticleSystemQuad> burst =
        create({{"duration", "0.5"}, {"angle", "90"}, {"speed", "60"}, {"gravityx", "80"}});
    m_root->addChild(burst);
    burst->setAutoRemoveOnFinish(true);
    step(32);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 15);
    render();
    EXPECT_TRUE(shows(30, 50, kRed));
    EXPECT_TRUE(shows(20, 50, kBlack));

    // The last particle is born near 0.5 s and dies near 1.5 s: after 82 frames, 1.37 s, the
    // system is still there, and after 94, 1.57 s, it is gone.
    step(50);
    EXPECT_TRUE(burst->getParent());
    step(12);
    EXPECT_FALSE(burst->getParent());
}

TEST_F(Particles, FreeParticlesStayAndGroupedOnesFollow)
{
    // The equal radii keep the particles 10 to the right of the centre: free ones stay at 20 + 10
    // = 30 after the move, grouped ones go to 60 + 10 = 70.
    ParticleSystemQuad* system = create({{"emitterType", "1"}, {"maxRadius", "10"}, {"minRadius", "10"}});
    m_root->addChild(system);
    step(5);
    system->setPosition(60, 60);
    render();
    EXPECT_TRUE(shows(30, 20, kRed));

    system->setPositionType(ParticleSystem::PositionType::Grouped);
    render();
    EXPECT_TRUE(shows(30, 20, kBlack));
    EXPECT_TRUE(shows(70, 60, kRed));
}

TEST_F(Particles, ABatchDrawsItsSystemsFromItsOwnTextureInOneCall)
{
    ParticleBatch* batch = add(ParticleBatch::create(Texture::create(quadrants())));
    for (const int x : {0, 10}) {
        ParticleSystemQuad* system =
            create({{"startColorGreen", "1"}, {"finishColorGreen", "1"}}, {20 + x, 20});
        system->setTextureWithRect(system->getTexture(), {x, 0, 10, 10});
        batch->addChild(system);
    }
    step(5);
    EXPECT_EQ(render(), 1);
    EXPECT_TRUE(shows(20, 20, kRed));
    EXPECT_TRUE(shows(30, 20, kGreen));
}

TEST_F(Particles, BadListsGiveNoSystemAndOddOnesDoNoHarm)
{
    for (const char* garbage : {"", "<plist><dict><key>maxPar", "\x89PNG"}) {
        writeFile("particle/bad.plist", garbage);
        EXPECT_FALSE(ParticleSystemQuad::create("particle/bad.plist"));
    }
    EXPECT_FALSE(ParticleSystemManager::getInstance()->isCachedParticleObject("particle/bad.plist"));
    // An unknown emitter type and an enormous particle count are refused as well.
    EXPECT_FALSE(create({{"emitterType", "2"}}));
    EXPECT_FALSE(create({{"maxParticles", "2000000000"}}));

    // Clears the record of missing files, so that the last check covers just the two systems
    // below.
    Files::forgetMissing();
    m_root->addChild(create({{"particleLifespan", "0"}}));
    m_root->addChild(create({{"textureFileName", "absent.png"}}));
    step(5);
    EXPECT_EQ(render(), 0);
    EXPECT_TRUE(Files::missing().empty());
}

TEST_F(Particles, AnEmbeddedPictureStandsInForAMissingFile)
{
    PropertyList list;
    list.set("textureFileName", "absent.png");
    list.set("textureImageData", "not a picture");
    auto* system = pooled<ParticleSystemQuad>();
    // The broken picture makes loading fail, and the same object must still accept a good list
    // afterwards.
    EXPECT_FALSE(system->initWithDictionary(list, "particle/"));

    // A deflated PNG of 2 x 1.
    list.set("textureImageData",
             "eNrrDPBz5+WS4mJgYOD19HAJAtJMQMzIASQYLnoqhAEpbk8Xx5CKOck//sszMDMw/v+jeicQJO3p\n"
             "6ueyzimhCQCmQw92");
    ASSERT_TRUE(system->initWithDictionary(list, "particle/"));
    EXPECT_EQ(system->getTexture()->getPixelWidth(), 2);
}
