/*
 * Reads a list of choices from a table, with one pooled detail object per row.
 */
#include "gamedata/spare/NReady.h"

#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"

NReadyDetail* NReadyDetail::create(signed char firstNumber, std::string firstText, signed char secondNumber,
                                   std::string secondText)
{
    auto* detail = engine::pooled<NReadyDetail>();
    detail->firstNumber = firstNumber;
    detail->firstText = std::move(firstText);
    detail->secondNumber = secondNumber;
    detail->secondText = std::move(secondText);
    return detail;
}

void NReady::load(const std::string& fileName)
{
    m_details.clear();
    readTableFile("cfg/" + fileName, [this](BinaryReadUtil* reader, int) {
        // The first three values are read into locals because C++ does not fix the order in which
        // arguments are evaluated. Just one read can stand in the call itself, and it must be the
        // row's last.
        const signed char firstNumber = reader->readByte();
        const std::string firstText = reader->readUtf();
        const signed char secondNumber = reader->readByte();
        m_details.emplace_back(NReadyDetail::create(firstNumber, firstText, secondNumber, reader->readUtf()));
    });
}
