/*
 * Reads one boss form in column order, splitting its list texts into way points, times, attacks
 * and guns. Actions and guns are appended, so load expects a fresh record.
 */
#include "gamedata/records/enemy/BossData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

namespace {

constexpr std::size_t kPreviewValues = 3;

std::vector<BossData::WayPoint> wayPointsOf(std::string_view text)
{
    std::vector<BossData::WayPoint> points;
    for (const std::string& piece : row::pieces(text, ';')) {
        const std::vector<int> point = row::ints(piece);
        // A piece without exactly two numbers is dropped, and the points after it move up:
        // 10,20;30;40,50 gives two points.
        if (point.size() == 2)
            points.push_back({point[0], point[1]});
    }
    return points;
}

} // namespace

void BossData::load(BinaryReadUtil* reader, int)
{
    bossIndex = reader->readInt();
    bossName = reader->readUtf();
    readAnimation(reader, "enemy/");
    appearY = reader->readFloat();
    kept.names = row::pieces(reader->readUtf(), ',');
    const std::string loot = reader->readUtf();
    // Judged by the text and not by the parsed list, so a text that yields no numbers still counts
    // as loot.
    hasLoot = !loot.empty();
    lootTypes = row::ints(loot);
    destroyBlastType = reader->readByte();
    hpBarX = reader->readFloat();
    hpBarY = reader->readFloat();
    bombHurtRate = reader->readFloat();
    hp = reader->readInt();
    score = reader->readInt();
    scale = reader->readFloat();
    attack = reader->readInt();
    collideAttack = reader->readInt();
    wayPoints = wayPointsOf(reader->readUtf());
    wayWaits = row::floats(reader->readUtf());
    moveTimes = row::floats(reader->readUtf());
    attackWaits = row::floats(reader->readUtf());
    hue = reader->readFloat();
    for (const std::string& action : row::pieces(reader->readUtf(), ';'))
        attackActions.push_back(BossAttackActionData::create(action));
    previewPlace = row::floatFields(reader->readUtf());
    // A short list is padded with zeros, so its three values can be read without a size check.
    if (previewPlace.size() < kPreviewValues)
        previewPlace.resize(kPreviewValues);
    bossIntro = reader->readUtf();
    // A slot without a gun still gets its entry, which keeps the slot numbers in attackPointIds
    // right. The guns need scale, read earlier.
    for (int slot = 0; slot < kGunSlots; ++slot)
        attackPoints.push_back(BossAttackPointData::create(reader->readUtf(), scale));
}
