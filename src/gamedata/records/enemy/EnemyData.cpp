/*
 * Reads one enemy kind in column order, then breaks its packed texts into fields. The sound, bar
 * and special texts have their own parsers, which keep the defaults when the number of pieces is
 * wrong. Scale must be read before the guns, whose places are multiplied by it, and the special
 * type before parseSpecial, which chooses the layout of the text by it.
 */
#include "gamedata/records/enemy/EnemyData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

namespace {

// The text alternates a gun's position and its parameters.
Table<EnemyAttackPointData> gunsOf(std::string_view text, float scale)
{
    Table<EnemyAttackPointData> guns;
    const std::vector<std::string> pieces = row::pieces(text, ';');
    // Steps by pairs; testing i + 1 leaves out a last position that has no parameters, so three
    // pieces give one gun.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        guns.push_back(EnemyAttackPointData::create(pieces[i], pieces[i + 1], scale));
    return guns;
}

} // namespace

void EnemyData::load(BinaryReadUtil* reader, int)
{
    enemyId = reader->readInt();
    readAnimation(reader, "enemy/");
    parseSound(reader->readUtf());
    lootId = reader->readInt();
    hp = reader->readInt();
    score = reader->readInt();
    scale = reader->readFloat();
    faceDirection = reader->readBool();
    parseHpBar(reader->readUtf());
    attack = reader->readInt();
    collideAttack = reader->readInt();
    blastAttack = reader->readInt();
    collideDead = reader->readBool();
    shootWhileMoving = reader->readBool();
    shootWhileWaiting = reader->readBool();
    shootInterval = reader->readFloat();
    effectX = reader->readFloat();
    effectY = reader->readFloat();
    shootLoop = reader->readShort();
    for (Table<EnemyAttackPointData>& guns : attackPoints)
        guns = gunsOf(reader->readUtf(), scale);
    destroyBlastType = reader->readByte();

    const signed char special = reader->readByte();
    // The negative values are folded into None, so later code can compare with that one value.
    specialType = special < 0 ? Special::None : Special(special);
    specialText = reader->readUtf();
    parseSpecial();

    attackType = reader->readInt();
    // An empty text never reaches the parser, so it leaves the list empty.
    if (const std::string sons = reader->readUtf(); !sons.empty())
        sonEnemyIds = row::intFields(sons);
}

// The cast turns a negative form into a huge number, so one comparison rejects both ends. The
// empty table is static because the result is a reference that must outlive the call.
const Table<EnemyAttackPointData>& EnemyData::attackPointsOf(int form) const
{
    static const Table<EnemyAttackPointData> none;
    return unsigned(form) < kFormCount ? attackPoints[form] : none;
}

void EnemyData::parseSound(std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ',');
    hasSound = pieces.size() == 2;
    if (!hasSound)
        return;
    soundFrame = StringUtil::toInt(pieces[0]);
    soundFile = pieces[1];
}

void EnemyData::parseHpBar(std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ',');
    // A flag for each form, then the offset: 1,0,-80 shows the bar in form 0 only, at -80. Another
    // count leaves the bar off.
    if (pieces.size() != kFormCount + 1)
        return;
    for (int form = 0; form < kFormCount; ++form)
        hpBarForm[form] = StringUtil::toInt(pieces[form]) == 1;
    hpBarOffsetY = StringUtil::toFloat(pieces.back());
}

void EnemyData::parseSpecial()
{
    const std::vector<std::string> parts = row::pieces(specialText, ';');
    const std::vector<float> numbers = row::floats(specialText);
    switch (specialType) {
    case Special::LaserLink:
        // A text of 7;8,9 gives key 7 and partners 8 and 9. The key is taken even when the
        // partners are absent.
        if (!parts.empty())
            linkKey = StringUtil::toInt(parts[0]);
        if (parts.size() == 2)
            partnerKeys = row::ints(parts[1]);
        break;
    case Special::Homing:
        // The x time is the second number and the y time the third. Each is tested alone, so a
        // text with two numbers sets x and leaves y at -1.
        if (numbers.size() > 1)
            homingXFrames = row::truncatedFrames(numbers[1]);
        if (numbers.size() > 2)
            homingYFrames = row::truncatedFrames(numbers[2]);
        break;
    case Special::SelfDestruct:
        // All four numbers or nothing: the first is the time in seconds, the last the damage,
        // taken as a whole number.
        if (numbers.size() == 4) {
            selfDestructFrames = row::truncatedFrames(numbers[0]);
            blastAttackPlane = row::ints(specialText)[3];
        }
        break;
    case Special::Effect:
        if (parts.size() >= 2)
            effect.setAnimation("effect/", parts[0], parts[1]);
        break;
    default: break;
    }
}
