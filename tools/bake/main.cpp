#include "bake/core/Plan.h"
#include "bake/core/Runner.h"
#include "bake/sounds/Sounds.h"
#include "bake/tables/Tables.h"

#include <cstdio>
#include <filesystem>

using namespace bake;

namespace {

void planContent(Plan& plan)
{
    planSounds(plan);
    planTables(plan);
}

} // namespace

int main()
{
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Plan plan(CONTENT_FOLDER, build + "/bake-cache");
    planContent(plan);
    runPlan(plan, build + "/resources");
    for (const std::string& error : plan.errors())
        std::fprintf(stderr, "%s\n", error.c_str());
    return plan.errors().empty() ? 0 : 1;
}
