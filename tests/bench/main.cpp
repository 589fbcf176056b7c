// Prints how fast and how large the game is, at 480x854. It judges nothing: run it on a quiet machine.

#include "anim/AnimationFile.h"
#include "app/SceneManager.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "bench/BareLoop.h"
#include "bench/TimedDriver.h"
#include "engine/core/Log.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/tables/GameData.h"
#include "playtest/Commands.h"
#include "services/Common.h"
#include "services/graphics/TextureManager.h"
#include "support/Process.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>

using namespace engine;

namespace {

using Frames = std::vector<TimedDriver::Frame>;

constexpr int kSampledEvery = 20;
constexpr int kTimedFrames = 120;
constexpr int kMostBullets = 2000;
constexpr int kThirdStage = 2;

// Drawn and undrawn frames are kept apart, since a drawn one also holds the time GL takes.
std::vector<double> timesOf(const Frames& frames, bool drawn)
{
    std::vector<double> times;
    for (const TimedDriver::Frame& frame : frames) {
        if (frame.drawn == drawn)
            times.push_back(frame.ms);
    }
    return times;
}

double mean(const std::vector<double>& values)
{
    // Dividing by at least 1 turns an empty list into 0.
    return std::accumulate(values.begin(), values.end(), 0.0) / std::max<size_t>(values.size(), 1);
}

int mostDrawCalls(const Frames& frames)
{
    // std::ranges::max must not be given an empty range, hence the check.
    return frames.empty() ? 0 : std::ranges::max(frames, {}, &TimedDriver::Frame::drawCalls).drawCalls;
}

// The supplies and the drawing rate are set before the battle starts. The first takeFrames throws
// away what was noted until then, so the result holds just the frames of this flight.
Frames flyStage(TimedDriver& game, int stage, int plane, int drawEvery)
{
    game.drawEvery(drawEvery);
    runCommand(game, "give 26 20");
    runCommand(game, format("battle %d %d", stage, plane));
    game.takeFrames();
    runCommand(game, "fly 30000");
    return game.takeFrames();
}

// The planes take turns. Returns the stage that costs most to draw.
int measureCampaign(TimedDriver& game)
{
    std::printf("The campaign, one frame in %d drawn\n  stage plane  logic ms  drawn ms  draw calls  frames "
                "that read  MB\n",
                kSampledEvery);
    std::vector<double> cost;
    std::vector<double> megabytes;
    for (int stage = 0; stage <= kLastStageIndex; ++stage) {
        const int plane = stage % kPlaneCount;
        runCommand(game, format("unlock %d", stage));
        const Frames frames = flyStage(game, stage, plane, kSampledEvery);
        // Ranks a stage by the time that nine in ten of its drawn frames keep within, so a few
        // slow frames do not decide which one counts as the busiest.
        cost.push_back(percentile(timesOf(frames, true), 0.9));
        megabytes.push_back(residentMegabytes());
        std::printf("  %5d %5d %9.3f %9.1f %11d %17td %4.0f\n", stage + 1, plane,
                    mean(timesOf(frames, false)), mean(timesOf(frames, true)), mostDrawCalls(frames),
                    std::ranges::count(frames, true, &TimedDriver::Frame::readFile), megabytes.back());
    }
    // Taking the third stage as the base leaves out the growth of the first ones. With 200 MB
    // after the third and 210 after the last it prints +5.0%. The list must therefore reach at
    // least to the third stage.
    std::printf("Memory: %.0f MB at most; after the last stage %+.1f%% of that after the third\n",
                std::ranges::max(megabytes), 100 * (megabytes.back() / megabytes[kThirdStage] - 1));
    // The costs were added in stage order, so the position is the stage index; of equal costs the
    // earliest stage wins.
    return static_cast<int>(std::ranges::max_element(cost) - cost.begin());
}

void measureLogic(TimedDriver& game)
{
    // A drawing rate of 0 leaves every frame undrawn, so the times asked for are those of the
    // whole flight.
    const double ms = mean(timesOf(flyStage(game, kLastStageIndex, kPlaneCount - 1, 0), false));
    // The interval is in seconds and the mean in milliseconds. At 60 frames a second, 16.7 ms of
    // play worked out in 0.1 ms would print 167.
    std::printf("Logic alone, last stage: %.0f times real time\n",
                1000 * Common::getAnimationInterval() / ms);
}

void measureBusiestStage(TimedDriver& game, int stage)
{
    // Draws each frame instead of sampling, so that the slowest one in a hundred rests on enough
    // values.
    const Frames frames = flyStage(game, stage, stage % kPlaneCount, 1);
    const std::vector<double> times = timesOf(frames, true);
    std::printf(
        "Busiest stage (%d), %zu frames: median %.1f ms, 99 in 100 within %.1f ms, at most %d draw calls\n",
        stage + 1, times.size(), percentile(times, 0.5), percentile(times, 0.99), mostDrawCalls(frames));
}

// A battle that has just begun, under a curtain of the first kind of bullet, creeping down.
const BulletData& hangCurtain(TimedDriver& game, int bullets)
{
    constexpr float kCreep = 0.1f;
    constexpr int kClearOfPlane = 300;
    runCommand(game, "battle 1 0");
    BulletData* row = BulletData::create();
    // Assigning through the base class copies just the ProjectileData part into a new row, so the
    // slower speed below leaves the game's own table as it was.
    static_cast<ProjectileData&>(*row) = *GameData::sharedGameData()->getBulletDatas().front();
    row->speed = kCreep;
    // Without a seed the generator starts from the same state each time, so every run and every
    // bullet count gets a repeatable curtain.
    std::minstd_rand random;
    for (int i = 0; i < bullets; ++i) {
        const float x = random() % Common::viewWidth();
        // On a view 854 high this gives 300 to 853, which keeps the bullets out of the lowest 300
        // points at the start.
        const float y = kClearOfPlane + random() % (Common::viewHeight() - kClearOfPlane);
        EnemyBullet* bullet = EnemyBullet::create(row, 0, x, y, EnemyBullet::kOwnerEnemy, 0);
        bullet->setDir(-90);
        SceneManager::getInstance()->getBattle()->addEnemyBullet(bullet);
    }
    return *row;
}

double medianFrameMs(TimedDriver& game, bool drawn)
{
    // The flag serves as the rate: true draws each frame, false none. The same flag then picks the
    // times below, so the two have to agree.
    game.drawEvery(drawn);
    // Drops the frames noted while the curtain was being hung.
    game.takeFrames();
    game.step(kTimedFrames);
    return percentile(timesOf(game.takeFrames(), drawn), 0.5);
}

// The bullets' own quads over two that fill the view, for the background's layers.
std::vector<Quad> quadsOfCurtain(const BulletData& row, const Texture& texture)
{
    const AnimationFile* file = AnimationFile::addAnimationFile(row.animFile);
    // Only the first frame of the animation is used, so the quads match the bullets' number and
    // place, not the moment of their animation.
    const FrameData* look = file->frameOfID(file->animationOfID(row.animId)->getFrameIDAtIndex(0));
    std::vector<Quad> quads(2, Quad::ofSize(Common::viewWidth(), Common::viewHeight(), {}, kWhite));
    for (const EnemyBullet* bullet : SceneManager::getInstance()->getBattle()->field().enemyBullets()) {
        for (const PlacedPiece& piece : look->pieces) {
            // The reference is good only until the next emplace_back, which may move the whole
            // list.
            Quad& quad = quads.emplace_back(piece.quad);
            // A piece's corners are relative to its bullet, so the bullet's position is added to
            // each.
            for (Point* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
                *corner += bullet->getPosition();
            const TextureArea pixels = quad.area;
            // The piece gives its edges in pixels, while areaOf wants left, top, width and height:
            // edges at 32 and 64 become 32 and a width of 32.
            quad.area = texture.areaOf(
                {pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top});
        }
    }
    return quads;
}

void measureBullets(TimedDriver& game)
{
    std::printf("Logic alone, by live bullets:");
    // Doubles from an eighth of the most: 250, 500, 1000 and 2000. Each round begins a new battle,
    // so the curtains do not add up.
    for (int bullets = kMostBullets / 8; bullets <= kMostBullets; bullets *= 2) {
        game.drawEvery(0);
        hangCurtain(game, bullets);
        std::printf("  %d: %.3f ms", bullets, medianFrameMs(game, false));
    }

    const BulletData& row = hangCurtain(game, kMostBullets);
    // The game's own frames have to be timed before bareFrameMs, which leaves its own program and
    // blending behind in GL.
    const double whole = medianFrameMs(game, true);
    Texture* sheet = TextureManager::getInstance()->cacheTexture(row.imageFiles.front());
    // Taken after the timed frames, while the same battle still stands, so the bare loop draws the
    // bullets where the game last had them.
    const std::vector<Quad> quads = quadsOfCurtain(row, *sheet);
    const double bare = bareFrameMs(quads, *sheet, kTimedFrames);
    std::printf(
        "\nA battle with %d live bullets: %.1f ms a frame; bare GL for %zu quads: %.1f ms; %.2f times\n",
        kMostBullets, whole, quads.size(), bare, whole / bare);
}

bool measureDesktop()
{
    // The link names the running program, so the game is looked for beside the benchmark whatever
    // the working directory is.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    setenv("HERON", (build / "heron").c_str(), true);
    setenv("SCRIPT", DESKTOP_SCRIPT, true);
    // The paths travel as quoted variables, so the shell does not split or expand them if they
    // hold spaces or special signs.
    return std::system(R"("$SCRIPT" "$HERON")") == 0;
}

} // namespace

int main()
{
    // Flushes at each line, so the results show up as they come even when the output goes to a
    // pipe. This has to precede the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Swallows the game's log, which would otherwise mix with the figures.
    setLogSink([](const std::string&) {});
    // Runs before the game is opened in this process. A failure does not stop the measuring and
    // shows only in the exit code.
    const bool desktopRan = measureDesktop();

    TimedDriver game;
    std::string problem = game.openHost({});
    // The launch is tried only if the host opened, so the message tells of the first failure.
    if (problem.empty())
        problem = game.launch();
    if (!problem.empty()) {
        std::fprintf(stderr, "bench: %s\n", problem.c_str());
        endProcess(1);
    }
    const int busiest = measureCampaign(game);
    measureLogic(game);
    measureBusiestStage(game, busiest);
    // Must stay last, because its bare loop leaves GL unfit for the game.
    measureBullets(game);
    endProcess(desktopRan ? 0 : 1);
}
