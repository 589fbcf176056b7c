/*
 * Runs the baker on small source trees and checks the files, the counts of redone work and the
 * complaints. Each test writes its drawings and tables, calls run, and reads the results from the
 * resource folder or the plan. Later runs in a test build on the files and cache of earlier ones,
 * so the order of the edits matters. Written pictures have their extension cut to one letter, as
 * in b.j for b.jpg.
 */
#include "bake/art/Container.h"
#include "support/BakeFixture.h"

#include <filesystem>

using namespace bake;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Baking = BakeFixture;

TEST(PictureContainer, HoldsTheBodyInReversedBlocks)
{
    // Two bytes at each end of a JPEG are dropped, and the 8 left are cut into abc, def and gh and
    // joined from the last to the first. In front stand the body length in four bytes and the
    // block size in two. The s suffix keeps the zero bytes, which would otherwise end the string.
    EXPECT_EQ(wrapPicture("a.jpg", "HHabcdefghTT", 3), "\0\0\0\x08\0\x03ghdefabc"s);
    // A PNG loses 16 bytes at the front and 12 at the end.
    EXPECT_EQ(wrapPicture("a.png", std::string(16, 'H') + "uvwxyz" + std::string(12, 'T'), 3),
              "\0\0\0\x06\0\x03xyzuvw"s);
}

TEST_F(Baking, RedoesOnlyWhatAChangeTouches)
{
    const auto writePaints = [&](const std::string& used, const std::string& unused) {
        writeSvg("art/shared/paint.svg", "<linearGradient id='used'><stop stop-color='" + used +
                                             "'/></linearGradient><rect id='unused' fill='" + unused + "'/>");
    };
    writePaints("#f00", "#000");
    writeSvg("art/a.svg",
             "<rect id='a' width='4' height='4' fill='url(#used)'/><rect id='b' width='5' height='5'/>");
    write("art/a.toml", "[[pictures]]\n'a.png' = 'a'\n'b.jpg' = 'b'");
    EXPECT_EQ(run().baked, 2);

    writePaints("#f00", "#fff");
    const RunSummary untouched = run();
    // Both counts must be zero: the shared file has changed, but neither picture uses the part
    // that did.
    EXPECT_EQ(untouched.baked + untouched.fromCache, 0);

    writePaints("#00f", "#fff");
    EXPECT_EQ(run().baked, 1);
    EXPECT_EQ(image("a.png").at(2, 2), 0xFF0000FF);

    std::filesystem::remove(resource("b.j"));
    // Only the output was deleted and its sources are unchanged, so it comes back from the cache
    // without being drawn again.
    EXPECT_EQ(run().fromCache, 1);
    EXPECT_TRUE(fileExists(resource("b.j")));
}

TEST_F(Baking, RemovesStaleFilesButNotBecauseOfAnError)
{
    writeSvg("art/a.svg", "<rect id='a' width='4' height='4'/>");
    write("art/a.toml", "[[pictures]]\n'old.png' = 'a'");
    run();
    write("art/a.toml", "[[pictures]]\n'old.png' = 'typo'\n'new.png' = 'a'");
    run();
    // The entry still exists but cannot be made, so its last good picture stays. It goes only once
    // the entry itself is removed without an error.
    EXPECT_TRUE(fileExists(resource("old.p")));
    EXPECT_TRUE(fileExists(resource("new.p")));

    write("art/a.toml", "[[pictures]]\n'new.png' = 'a'");
    run();
    EXPECT_FALSE(fileExists(resource("old.p")));
}

TEST_F(Baking, WorksOutTemplatesRepeatsClassesAndThePalette)
{
    write("palette.toml", "red = '#ff0000'\nblue = '#0000ff'");
    writeSvg("art/shared/kit.svg", R"svg(<style>.cold { fill: {blue} }</style>
        <template id='row' n='1' w='{n * 2}' paint='{red}' canvas='0 0 {w} 1'>
            <repeat count='{n}'><rect x='{i * (4 - 2)}' width='1' height='1' class='cold' fill='{mix(paint, blue, i)}'/>
                <rect x='{1 + i * 2}' width='1' height='1' class='cold' opacity='{1 - i}'/></repeat>
        </template>)svg");
    write("art/a.toml", "[[pictures]]\nuse = 'row'\nn = 2\n'a.png' = { paint = '#00ff00' }");
    run();
    ASSERT_THAT(plan->errors(), IsEmpty());
    // With n = 2 the canvas is 4 wide. At i = 0 the mix is all paint, hence green, and the
    // rectangle beside it takes blue from the class. At i = 1 the mix is all blue, and the opacity
    // 1 - 1 = 0 leaves the last pixel empty. A fill on the element wins over its class here,
    // unlike in CSS.
    EXPECT_THAT(image("a.png").pixels, ElementsAre(0xFF00FF00, 0xFF0000FF, 0xFF0000FF, 0));
}

TEST_F(Baking, TrimsToTheGlowAndNotToTheShape)
{
    writeSvg(
        "art/a.svg",
        R"svg(<filter id='f' x='-9' y='-9' width='19' height='19'><feGaussianBlur stdDeviation='10'/></filter>
        <rect id='a' x='200' y='-310' width='20' height='20' filter='url(#f)'/>)svg");
    write("art/a.toml", "[[pictures]]\n'a.png' = 'a'");
    run();
    const Image glow = image("a.png");
    // The blur has to add more than 20 on each side of the 20 wide shape. The middle of the
    // trimmed picture must still lie at 200 + 10 across and -310 + 10 down.
    EXPECT_GT(glow.width, 60);
    EXPECT_NEAR(glow.width / 2.0 - glow.originX, 210, 1);
    EXPECT_NEAR(glow.height / 2.0 - glow.originY, -300, 1);
}

TEST_F(Baking, RefusesMistakesWithFileAndLine)
{
    writeSvg("art/a.svg", "<rect id='a' width='4' height='4'/>\n<g id='loop'><use href='#loop'/></g>\n"
                          "<g id='bad'>\n<rect fill='{nope}'/></g>");
    const std::string am = "[[am]]\nfile = 'a.am'\nsheets = ['s.png']\n[am.animations.x]\nlength = 4\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\n[[pictures]", "a.toml:2: "},
        {"[[pictures]]\n'a.png' = 'nope'", "a.toml:2: nothing has the id 'nope'"},
        {"[[pictures]]\n'a.png' = { use = 'a', zom = 2 }", "a.toml:2: 'zom' is not a parameter"},
        {"[[pictures]]\n'a.png' = { use = 'a', zoom = 0 }", "a.toml:2: 'zoom' must be above 0"},
        {"[[pictures]]\n'a.png' = 'loop'", "a.svg:2: this element refers to itself"},
        {"[[pictures]]\n'a.png' = 'bad'", "a.svg:4: in {nope}"},
        {"[[pictures]]\n'../a.png' = 'a'", "a.toml:2: '../a.p' is not a path inside"},
        {"[[pictures]]\n'a.png' = 'a'\n[[pictures]]\n'a.png' = 'a'", "a.toml:4: 'a.png' is already made"},
        {am + "layers = [{ piece = 'a', alhpa = 1 }]", "a.toml:6: unknown field 'alhpa'"},
        {am + "events = [0]", "a.toml:6: 'events' must be from 1 to 3"},
        {am + "x = { 9 = 1 }", "a.toml:6: the key at tick 9 lies beyond the end"},
        {am + "layers = [{ name = 'n', parent = 'n' }]", "a.toml:6: the parents of this layer form a circle"},
        {am + "[am.animations.y]\nid = 0", "a.toml:6: the id 0 is taken"},
        {am + "layers = [{ piece = 'a', x = 40000 }]", "a.toml:1: 39999 does not fit"},
    };
    for (const auto& [source, error] : cases) {
        write("art/a.toml", source);
        run();
        // Exactly one complaint is allowed, so a mistake must not draw others after it.
        EXPECT_THAT(plan->errors(), ElementsAre(HasSubstr(error))) << source;
    }
}

TEST_F(Baking, WritesParticleListsOverTheirDefaults)
{
    writeSvg("art/a.svg", "<rect id='a' width='4' height='4'/>");
    write("art/a.toml", "[[pictures]]\n'particle/glow.png' = 'a'");
    write("particles/a.toml",
          "[base]\nsize = [9, 2]\ncolour = '#ff0000'\n[burst]\nfrom = 'base'\nduration = 0.5\n"
          "[bare]\ntexture = 'nope'");
    run();
    // The faulty list is reported at its heading and does not stop the other two from being
    // written.
    EXPECT_THAT(plan->errors(), ElementsAre(HasSubstr("a.toml:7: there is no picture 'particle/nope.png'")));
    EXPECT_EQ(plan->catalogue().particleDurations.at("particle/base.plist"), -1);
    const Bytes list = readFile(resource("particle/burst.plist"));
    // The size pair is a value and its variance, inherited from base. Neither list names a
    // texture, so glow.png is the default, written without its folder.
    for (const char* entry :
         {">duration</key><real>0.5<", ">finishParticleSizeVariance</key><real>2<",
          ">finishColorRed</key><real>1<", ">finishColorAlpha</key><real>0<", "<string>glow.png<"})
        EXPECT_THAT(list, HasSubstr(entry));
}
