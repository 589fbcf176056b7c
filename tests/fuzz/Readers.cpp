/*
 * Passes raw bytes to one of six readers, chosen by name, and then works with the result, so that
 * trouble in later use shows up as well as trouble in parsing. Tables, animations and settings
 * travel through files in a private folder, while pictures, property lists and markup are handed
 * over in memory. The constructor fills that folder and makes it the resource root, which the
 * loaders without a path argument depend on. After each input that found its reader, feed() drains
 * the object pool and forgets the missing files, so that inputs do not pile up.
 */
#include "fuzz/Readers.h"

#include "anim/AnimationElement.h"
#include "anim/AnimationFile.h"
#include "engine/core/Log.h"
#include "engine/gfx/Image.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Settings.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "gamedata/client/NGameStringTip.h"
#include "gamedata/client/NGameTips.h"
#include "gamedata/items/NItemData.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/tables/GameData.h"
#include "gamedata/tables/TableReaders.h"
#include "services/graphics/ParticleSystemQuad.h"
#include "services/graphics/TextureManager.h"
#include "services/sound/NSound.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/XTool.h"
#include "ui/text/LineBreaking.h"
#include "ui/text/XStyledLabel.h"
#include "ui/text/rich/NRichTextData.h"

#include <filesystem>
#include <zlib.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fixed count, so that the input cannot decide how long one animation is played.
constexpr int kSteps = 30;

// Searched from the top, and the first part found in the path wins. The leading slash ties a part
// to the start of a name: "/bullet_" does not match "/weapon-bullet_data".
constexpr std::pair<std::string_view, TableType> kBattleTables[] = {
    {"/boss-", TableType::BossLarge},
    {"/bullet_", TableType::Bullet},
    {"/enemy_", TableType::Enemy},
    {"/track_", TableType::Track},
    {"/weapon-bullet_data", TableType::WeaponBullet},
    {"/weapon-bullet_index", TableType::WeaponIndex},
    {"/map_data", TableType::Map},
    {"/map_group", TableType::MapGroup},
    {"/blast_data", TableType::Blast},
    {"/blast_group", TableType::BlastGroup},
    {"/loot_", TableType::Loot},
    {"/loot-end", TableType::LootEnd},
    {"/stage-info", TableType::StageInfo},
    {"/enemy-wave", TableType::Wave},
    {"/dialogue_data", TableType::Dialogue},
    {"/dialogue_cont", TableType::DialogueLine},
    {"/particle_split", TableType::ParticleSplit},
    {"/particle_group", TableType::ParticleGroup},
    {"/intensify_data", TableType::Intensify},
    {"/intensify_content", TableType::IntensifyContent},
};

void loadTable(const std::string& path)
{
    const auto has = [&](std::string_view part) { return path.find(part) != std::string::npos; };
    for (const auto& [part, type] : kBattleTables) {
        if (has(part))
            return GameData::sharedGameData()->loadData("", path.c_str(), type);
    }
    // "/stage-info" contains this part too, but the table above has already caught it.
    if (has("/stage-")) {
        Table<EnemyAction> script;
        readRows(path, script);
    } else if (has("/item")) {
        // This loader and those below take no path. They look up their own fixed names under the
        // resource root, where the altered table now lies.
        NItemData::loadData();
    } else if (has("/tips_")) {
        NGameTips::create();
        NGameStringTip::load();
    } else if (has("/sound_")) {
        NSound::create()->loadSoundEffect();
    } else if (has("/client_init")) {
        NClientInit::create()->load();
    } else {
        // The shared instance keeps the tables it has read, so it must go before sharedData()
        // reads them again.
        HeronData::destoryInstance();
        HeronData::sharedData();
    }
}

void feedPicture(std::string_view input)
{
    const Bytes container(input.begin(), input.end());
    // Every input is tried under both extensions, so it need not say which one it is meant for.
    for (const char* extension : {"p", "j"})
        Image::decode(TextureManager::getInstance()->decodeTextureData(container, extension));
}

void feedPropertyList(std::string_view input)
{
    const std::optional<PropertyList> list = PropertyList::parse(input);
    auto* particles = pooled<ParticleSystemQuad>();
    // The particles are advanced only if the list parsed and was accepted, but they are cleaned up
    // in either case.
    if (list && particles->initWithDictionary(*list, "particle/")) {
        for (int step = 0; step < 3; ++step)
            particles->update(0.1f);
    }
    particles->cleanup();
}

void feedMarkup(std::string_view input)
{
    const std::string text(input);
    // Counts 10 units for each byte, which makes line breaking independent of fonts.
    const auto measure = [](const std::string& piece) { return 10.0f * piece.size(); };
    // At 10 units a byte, widths 0 and 5 cannot hold even one character, and the breaking must
    // still come to an end. A width of 200 holds 20 bytes.
    for (float width : {0, 5, 200}) {
        breakPlainText(text, width, measure);
        breakStyledText(text, XStyle::create(), width, measure);
    }
    XStyledLabel::getPureUtf8StringSize(text);
    NRichTextData::createWithAttribute("", 20, NRichTextData::kNoLimit, 24, text)->getRichTextStr();
    NRichTextData::createWithAttribute("", 20, NRichTextData::kNoLimit, 24, 2, 10, text);
}

void loadProfile()
{
    // Builds a profile from whatever the store holds at that moment, saves it, and asks for the
    // gift's remaining time, which also depends on stored values.
    UserBusiness::createWithAttribute(UserEntity::create())->saveUserDataGamePause();
    GiftBusiness::create()->getLimitTimeGiftRemainTime();
}

} // namespace

Readers::Readers(const std::string& resources)
{
    for (const char* tables : {"cfg", "data", "stage"})
        fs::copy(fs::path(resources) / tables, m_folder / tables, fs::copy_options::recursive);
    Files::setResourceRoot(m_folder.path());
    // Loaded here while the copied tables are still intact.
    HeronData::sharedData();
}

bool Readers::feed(std::string_view reader, std::string_view input)
{
    if (reader == "table")
        feedTable(input);
    else if (reader == "animation")
        feedAnimation(input);
    else if (reader == "picture")
        feedPicture(input);
    else if (reader == "plist")
        feedPropertyList(input);
    else if (reader == "markup")
        feedMarkup(input);
    else if (reader == "settings")
        feedSettings(input);
    else
        return false;
    Object::drainPool();
    Files::forgetMissing();
    return true;
}

void Readers::feedTable(std::string_view input)
{
    // For "cfg/a.xd" and a line break, find() gives 5 and the path takes 8 characters, so the
    // contents start at 9. Without such a line npos + 3 wraps round to 2, and a path of at most
    // two characters fails the ".xd" check below.
    const std::string path(input.substr(0, input.find(".xd\n") + 3));
    // Two dots could lead out of the folder, and a zero byte would cut the path short where it is
    // passed on as a C string.
    const bool isPlain = path.find("..") == std::string::npos && path.find('\0') == std::string::npos;
    if (!isPlain || !path.ends_with(".xd") || !Files::exists(m_folder / path))
        return;
    // Kept so that the table can be put back after loading, and the next input meets good tables
    // again.
    const std::string intact = m_folder.read(path);
    m_folder.writeCompressed(path, input.substr(std::min(path.size() + 1, input.size())));
    loadTable(path);
    m_folder.write(path, intact);
}

void Readers::feedAnimation(std::string_view input)
{
    m_folder.writeCompressed("fuzzed.am", input);
    AnimationFile* file = AnimationFile::create("fuzzed.am");
    AnimationElement* player = AnimationElement::create(file, {});
    // There may be no player for a file that was refused, and then the loop does not run.
    for (int id = 0; player && id < std::ssize(file->getAnimationSet()); ++id) {
        // The second argument alternates with the id, so two animations are enough to try both of
        // its values.
        player->startAnimation(id, id % 2 == 0, id);
        for (int step = 0; step < kSteps; ++step) {
            player->cycle();
            player->bodyRect(1);
        }
    }
}

// First as the file's lines, then as the values that the profile finds in them once decoded.
void Readers::feedSettings(std::string_view input)
{
    // The matching sum is worked out here, so that arbitrary lines get past the checksum and reach
    // the parser instead of being set aside as damaged.
    const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(input.data()), input.size());
    m_folder.write("saves/settings.txt", std::string(input) + format("crc32 %08lx\n", sum));
    std::string problem;
    Settings::open(m_folder / "saves", problem);
    // The store lets go of the folder before its files are deleted.
    Settings::detach();
    fs::remove_all(m_folder / "saves");
    loadProfile();

    for (const std::string& line : XTool::split(std::string(input), "\n")) {
        // Splits at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c"; lines
        // without one are skipped. The value is stored encoded, so that the profile gets the
        // input's own text when it decodes it.
        if (const size_t equals = line.find('='); equals != std::string::npos)
            UserDefaultUtil::getInstance()->encryptData(line.substr(0, equals), line.substr(equals + 1));
    }
    loadProfile();
}
