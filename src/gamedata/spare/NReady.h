#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

// One thing to choose before a fight: two numbers, each with a text.
class NReadyDetail : public engine::Object {
public:
    static NReadyDetail* create(signed char firstNumber, std::string firstText, signed char secondNumber,
                                std::string secondText);

    signed char firstNumber = 0;
    std::string firstText;
    signed char secondNumber = 0;
    std::string secondText;
};

// The list of those. The game has no such table, and so no name for its file.
class NReady {
public:
    // Empties the list, then reads the file of that name under cfg/.
    void load(const std::string& fileName = "");
    const std::vector<engine::Ref<NReadyDetail>>& details() const { return m_details; }

private:
    std::vector<engine::Ref<NReadyDetail>> m_details;
};
