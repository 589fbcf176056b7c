#pragma once

#include "battle/scene/panels/BattlePanel.h"

class XSprite;

// What the panels that sell a pack share: a backdrop and a titled board that pulses while it is open.
// Heights are design points above the middle of the view.
class SalePanel : public BattlePanel {
protected:
    static constexpr const char* kPrice = "￥ 2.00元";
    static constexpr int kPriceSize = 24;

    void initBoard(float height, const char* title);
    // What is put on the board folds with it. This gives the board's point for one of the view.
    engine::Point onBoard(engine::Point inView) const;
    void addCloseButton(Handler onPress);
    static void addPrice(XButton* buyButton);
    void setBlinking(bool blinking);

    engine::Node* m_backdrop = nullptr;
    XSprite* m_board = nullptr;

private:
    XSprite* m_blink = nullptr;
};
