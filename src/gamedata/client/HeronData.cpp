/*
 * Builds the single root object and loads the client tables into it. init creates the profile and
 * the business rules first, in an order that follows their needs, and then reads the tables. Each
 * required table reports to require, which remembers the first failure; if there is one, init
 * detaches the settings so that nothing is written. After that the getters hand out pointers into
 * the loaded rows, which stay valid because the tables do not grow again.
 */
#include "gamedata/client/HeronData.h"

#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/NClientInit.h"
#include "gamedata/client/NGameTips.h"
#include "gamedata/items/NItemData.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/tables/GameData.h"
#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/sound/NSound.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* kPlaneFile = "data/plane_data.xd";
constexpr const char* kWingmanFile = "data/wingman_data.xd";
constexpr const char* kLotteryFile = "data/lottery_data.xd";
constexpr const char* kGiftFile = "cfg/gift_data.xd";

HeronData* instance = nullptr;

template <class T>
const T* rowOrNull(const std::vector<T>& rows, int index)
{
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

// A row holds a series of draws, "mode;id,amount;id,amount|mode;...", and a shown value for each.
void readLotteryRow(BinaryReadUtil* reader, std::vector<LotteryEntity>& lottery)
{
    const int rowId = reader->readInt();
    const std::vector<std::string> draws = XTool::split(reader->readUtf(), "|");
    std::vector<float> shownValues = row::floats(reader->readUtf());
    // A row with fewer shown values than draws is padded with 0, so the index below stays in
    // range. For example, "2;5,10;7,1|3;5,20" with the single value 1.5 gives a draw of mode 2
    // with two items worth 1.5, and a draw of mode 3 with one item worth 0.
    shownValues.resize(draws.size());

    for (std::size_t draw = 0; draw < draws.size(); ++draw) {
        const std::vector<std::string> pieces = StringUtil::split(draws[draw], ";");
        LotteryEntity& entry = lottery.emplace_back();
        entry.mode = StringUtil::toInt(pieces.front());
        entry.rowId = rowId;
        entry.shownValue = shownValues[draw];
        // Piece 0 is the mode, so the items start at 1.
        for (std::size_t piece = 1; piece < pieces.size(); ++piece)
            entry.initWithAttribute(pieces[piece]);
    }
}

} // namespace

// The instance is recorded before it is built: what init() creates may ask for what was created earlier.
HeronData* HeronData::sharedData()
{
    if (!instance) {
        instance = new HeronData;
        instance->init();
    }
    return instance;
}

void HeronData::destoryInstance()
{
    // The pointer is cleared before the release, so it does not outlive the object, and the next
    // sharedData() builds a new one.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

bool HeronData::init()
{
    // The profile is loaded first, but written only once the tables have proved usable.
    const Settings::Batch oneWrite;

    m_clientInit = NClientInit::create();
    m_sound = NSound::create();
    m_userEntity = UserEntity::create();
    // The rules work on the profile, so it has to exist before them.
    m_userBusiness = UserBusiness::createWithAttribute(m_userEntity);
    m_marqueeBusiness = MarqueeBusiness::create();
    m_giftBusiness = GiftBusiness::create();
    // This asks client::user() and client::gifts(), which lead back to this object, so both parts
    // must be created above.
    m_marqueeBusiness->genMarqueeLinkedList();
    m_gameTips = NGameTips::create();
    m_fightBusiness = FightBusiness::createWithAttribute();
    // The threshold comes from the amounts in the queue, so it can be set only after the queue is
    // built and before the banner takes entries from it.
    m_giftBusiness->setStopThreshold(m_marqueeBusiness->getLimitGiftStopReduceCount());
    loadData();

    // The batch is still open here and ends when init returns, so the detach has to happen before
    // that.
    if (!m_unusableTable.empty())
        Settings::detach();
    return true;
}

void HeronData::loadData()
{
    // The result is the path of a table that failed, and empty means success. Loading goes on
    // after a failure, so the log names each bad table and not just the first.
    const std::string itemTable = NItemData::loadData();
    require(itemTable.empty(), itemTable);
    require(m_clientInit->load(), NClientInit::kFile);
    // The result is not passed to require, so sounds do not decide whether the game can run.
    m_sound->load();
    loadPlaneData();
    loadWingmanData();
    loadLotteryData();
    loadGiftData();
    loadBattleTables();
}

void HeronData::loadPlaneData()
{
    const bool isWhole = readTableFile(kPlaneFile, [this](BinaryReadUtil* reader, int version) {
        m_planes.emplace_back().load(reader, version);
    });
    // A file that reads well but holds fewer than kPlaneCount rows is refused too.
    require(isWhole && std::ssize(m_planes) >= kPlaneCount, kPlaneFile);
}

void HeronData::loadWingmanData()
{
    const bool isWhole = readTableFile(kWingmanFile, [this](BinaryReadUtil* reader, int version) {
        m_wingmen.emplace_back().load(reader, version);
    });
    // No number of rows is demanded here; getWingmanData answers null for a missing one.
    require(isWhole, kWingmanFile);
}

void HeronData::loadLotteryData()
{
    m_lottery.clear();
    // One row may add several entries, so a position in m_lottery is not a row of the file.
    const bool isWhole = readTableFile(
        kLotteryFile, [this](BinaryReadUtil* reader, int) { readLotteryRow(reader, m_lottery); });
    require(isWhole, kLotteryFile);
}

void HeronData::loadGiftData()
{
    m_gifts.clear();
    const bool isWhole = readTableFile(
        kGiftFile, [this](BinaryReadUtil* reader, int) { m_gifts.emplace_back().load(reader); });
    // kGiftRowCount is 3 + 3 = 6, so rows 0 to 5 must be present for the positions in GiftRow to
    // be usable.
    require(isWhole && std::ssize(m_gifts) >= kGiftRowCount, kGiftFile);
}

void HeronData::loadBattleTables()
{
    GameData* tables = GameData::sharedGameData();
    tables->loadParticleGroup();
    tables->loadIntensifyData();
    tables->loadIntensifyConts();
    tables->loadWeaponBullet();
    tables->loadBlast();
    tables->loadBossData();
    // GameData collects its own failures, so this has to follow the last of its loads.
    for (const std::string& table : tables->unusableFiles())
        require(false, table);
}

void HeronData::require(bool isUsable, const std::string& table)
{
    if (isUsable)
        return;
    XTool::logError("[HeronData] unusable table: %s", table.c_str());
    // Only the first path is kept for unusableTable(); later ones are just logged.
    if (m_unusableTable.empty())
        m_unusableTable = table;
}

const NEngineData* HeronData::getPlaneData(int planeIndex) const
{
    return rowOrNull(m_planes, planeIndex);
}

const NWingmanData* HeronData::getWingmanData(int wingmanId, int grade) const
{
    // The id and grade are searched for together, and the first match wins if the table repeats a
    // pair.
    for (const NWingmanData& row : m_wingmen) {
        if (row.wingmanId == wingmanId && row.grade == grade)
            return &row;
    }
    return nullptr;
}

const GiftEntity* HeronData::getGiftData(int row) const
{
    return rowOrNull(m_gifts, row);
}
