/*
 * Lets a test write source files and bake them through the real planning and running steps. A test
 * calls write() or writeSvg(), then run(), and afterwards looks at the summary, the resources or
 * the decoded images.
 */
#pragma once

#include "bake/art/Art.h"
#include "bake/core/Runner.h"
#include "bake/particles/Particles.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

// A content folder of the test's own, with its cache and resources beside it.
class BakeFixture : public testing::Test {
protected:
    void write(const std::string& source, const std::string& text)
    {
        m_root.write("content/" + source, text);
    }
    void writeSvg(const std::string& source, const std::string& body)
    {
        write(source, "<svg>" + body + "</svg>");
    }
    std::string resource(const std::string& path) const { return m_root / ("resources/" + path); }

    bake::RunSummary run()
    {
        // A new plan for each run over the same cache folder, so a second run() in a test meets
        // what the first one left there.
        plan.emplace(m_root / "content", m_root / "cache");
        art = bake::planArt(*plan);
        bake::planParticles(*plan);
        return bake::runPlan(*plan, m_root / "resources");
    }

    // Needs a run() first, since the art and the plan are empty until then.
    bake::Image image(const std::string& path) const { return art->gallery.image(path, plan->cache()); }

    std::optional<bake::Plan> plan;
    std::shared_ptr<const bake::Art> art;

private:
    ScratchFolder m_root;
};
