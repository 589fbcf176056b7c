/*
 * Fills the two conversation records from a table reader, one row per call; the reads must stay in
 * this order, because the row holds nothing but values one after another and a swap shifts what
 * follows.
 */
#include "gamedata/records/stage/DialogueData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void DialogueData::load(BinaryReadUtil* reader, int)
{
    dialogueId = reader->readInt();
    kept.kind = reader->readByte();
    bossMoment = reader->readUtf();
    guideKind = Guide(reader->readByte());
    lineTimes = row::floats(reader->readUtf());
    lineIds = row::ints(reader->readUtf());
    dialogueType = reader->readByte();
}

void DialogueCont::load(BinaryReadUtil* reader, int)
{
    lineRowId = reader->readInt();
    side = Side(reader->readByte());
    speakerId = reader->readByte();
    speakerName = reader->readUtf();
    lineText = reader->readUtf();
    voiceId = reader->readInt();
}
