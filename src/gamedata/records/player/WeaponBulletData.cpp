/*
 * Reads one kind of player's shot in column order, and the list of shots that a weapon fires at a
 * grade. The laser columns come last, and readLaser also looks back at the pattern and image names
 * read earlier, so it must follow them.
 */
#include "gamedata/records/player/WeaponBulletData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

void WeaponBulletData::load(BinaryReadUtil* reader, int)
{
    weaponBulletId = reader->readInt();
    readAnimation(reader, "bullet/");
    readAnimationChoice(reader);
    shotInterval = reader->readInt();
    shotsPerBurst = reader->readShort();
    burstPause = reader->readInt();
    startDelay = reader->readInt();
    shootType = Pattern(reader->readShort());
    speed = reader->readFloat();
    // Already in frames, unlike the enemy table. A negative start means none.
    accelStart = reader->readInt();
    hasAccelStart = accelStart >= 0;
    readAcceleration(reader);
    turnSprite = reader->readBool();
    parsePierce(reader->readUtf());
    selfDestructFrames = reader->readInt();
    isBomb = reader->readByte() == 1;
    if (const std::vector<int> trail = row::ints(reader->readUtf()); trail.size() == 2) {
        trailInterval = trail[0];
        trailBlastType = static_cast<signed char>(trail[1]);
    }
    setOffsets(reader->readUtf());
    shootParams = row::ints(reader->readUtf());
    attackPercent = row::fraction(reader->readFloat());
    hitBlastType = reader->readByte();
    readLaser(reader);
}

void WeaponBulletData::parsePierce(std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ',');
    // Three values are required and the fourth is optional: 10,0.5,0.2 sets interval 10 and leaves
    // oncePerTarget false.
    if (pieces.size() < 3)
        return;
    pierceInterval = StringUtil::toInt(pieces[0]);
    slowFactor = row::fraction(StringUtil::toFloat(pieces[1]));
    damageDrop = row::fraction(StringUtil::toFloat(pieces[2]));
    oncePerTarget = pieces.size() > 3 && StringUtil::toInt(pieces[3]) == 1;
}

void WeaponBulletData::readLaser(BinaryReadUtil* reader)
{
    if (const std::vector<int> hurt = row::ints(reader->readUtf()); hurt.size() == 2) {
        laserHurtDelay = hurt[0];
        laserHurtValue = hurt[1];
    }
    endEffectName = reader->readUtf();
    endEffectImages = reader->readUtf();
    // An empty name still leaves the folder here, so this field alone does not tell that there is
    // an effect.
    endEffectFile = "bullet/" + endEffectName;
    for (const std::string& image : row::pieces(endEffectImages, ','))
        endEffectImageFiles.push_back("bullet/" + image);

    // A laser's third image name is really its scale, so no such picture is asked for.
    constexpr std::size_t kScaleSlot = 2;
    // Names a,b,0.5 give scale 0.5 and files for a and b only. imageNames keeps its third entry,
    // so from there on the two lists no longer line up. The erase relies on imageFiles having an
    // entry for each name, in the same order.
    if (shootType == Pattern::Laser && imageNames.size() > kScaleSlot) {
        laserFrameScale = StringUtil::toFloat(imageNames[kScaleSlot]);
        imageFiles.erase(imageFiles.begin() + kScaleSlot);
    }
}

void WeaponBulletIndex::load(BinaryReadUtil* reader, int)
{
    weaponId = reader->readInt();
    grade = reader->readByte();
    // A list, since one weapon at one grade can fire several kinds of shot.
    weaponBulletIds = row::ints(reader->readUtf());
}
