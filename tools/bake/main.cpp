/*
 * Reads the command line, then either bakes the content folder into the resources folder or draws
 * a preview picture. When parseOptions() gives no value, main() prints the usage and returns 2.
 * Otherwise one Plan carries the content and cache folders through the run: baking fills it with
 * each kind of content and then runs it, while a preview plans only the art. The plan's errors are
 * printed at the end and turn the exit code from 0 to 1.
 */
#include "bake/art/Art.h"
#include "bake/art/Container.h"
#include "bake/core/Plan.h"
#include "bake/core/Runner.h"
#include "bake/particles/Particles.h"
#include "bake/preview/Preview.h"
#include "bake/sounds/Sounds.h"
#include "bake/tables/Tables.h"

#include <cstdio>
#include <filesystem>

using namespace bake;

namespace {

constexpr const char* kUsage = R"(usage: bake [--content DIR] [--resources DIR] [--cache DIR]
       bake [--zoom FACTOR] --preview SUBJECT... OUT.png

Bakes the content into the resources folder. With --preview it bakes nothing, and draws a contact sheet of
each subject: FILE.am, FILE.am:ANIMATION, a sheet, part of the path of some pictures, or a source (NAME.toml).
)";

struct Options {
    std::string content = CONTENT_FOLDER;
    std::string resources;
    std::string cache;
    double zoom = 1;
    std::vector<std::string> previewSubjects;
    std::string previewFile;
};

std::optional<Options> parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    // The default folders lie beside the running executable, so they don't depend on the current
    // directory.
    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    options.resources = buildFolder / "resources";
    options.cache = buildFolder / "bake-cache";
    for (auto option = arguments.begin(); option != arguments.end(); option += 2) {
        if (arguments.end() - option < 2)
            return {};
        if (*option == "--content") {
            options.content = option[1];
        } else if (*option == "--resources") {
            // Drops slashes from the end: "out//" becomes "out".
            options.resources = option[1].substr(0, option[1].find_last_not_of('/') + 1);
        } else if (*option == "--cache") {
            options.cache = option[1];
        } else if (*option == "--zoom" && std::atof(option[1].c_str()) > 0) {
            // atof() gives 0 for text that is no number, so the test above refuses that as well as
            // a zoom of 0 or less.
            options.zoom = std::atof(option[1].c_str());
        } else if (*option == "--preview" && arguments.end() - option > 2 &&
                   arguments.back().ends_with(".png")) {
            // Takes everything between the option and the last argument as subjects, so --zoom
            // must come before --preview. The test above asks for at least three arguments: the
            // option, one subject and the picture.
            options.previewSubjects.assign(option + 1, arguments.end() - 1);
            options.previewFile = arguments.back();
            break;
        } else {
            return {};
        }
    }
    return options;
}

// In the order of who refers to whom.
void planContent(Plan& plan)
{
    planArt(plan);
    planParticles(plan);
    planSounds(plan);
    planTables(plan);
}

void bakeResources(Plan& plan, const Options& options)
{
    planContent(plan);
    const auto [baked, fromCache, removed] = runPlan(plan, options.resources);
    if (baked + fromCache + removed > 0)
        std::printf("bake: %d made, %d from the cache, %d removed\n", baked, fromCache, removed);
}

void drawPreview(Plan& plan, const Options& options)
{
    const std::shared_ptr<const Art> art = planArt(plan);
    writeFile(options.previewFile,
              encodePng(preview(*art, plan.cache(), options.previewSubjects, options.zoom)));
}

} // namespace

int main(int argumentCount, char** arguments)
{
    const std::optional<Options> options = parseOptions({arguments + 1, arguments + argumentCount});
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Plan plan(options->content, options->cache);
    plan.attempt({"bake"}, [&] {
        if (!std::filesystem::is_directory(options->content))
            throw Error({options->content}, "there is no such folder");
        if (options->previewFile.empty())
            bakeResources(plan, *options);
        else
            drawPreview(plan, *options);
    });
    for (const std::string& error : plan.errors())
        std::fprintf(stderr, "%s\n", error.c_str());
    return plan.errors().empty() ? 0 : 1;
}
