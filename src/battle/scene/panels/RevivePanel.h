#pragma once

#include "battle/scene/panels/SalePanel.h"

// Offers the health pack when the last life is gone. The plain form has no close button and a grey price.
class RevivePanel : public SalePanel {
public:
    static RevivePanel* create(bool plain, Handler buy, Handler decline)
    {
        return engine::make<RevivePanel>(plain, buy, decline);
    }
    bool init(bool plain, Handler buy, Handler decline);

    void setOpen(bool open);

private:
    void addPlainPrice(const XButton* buyButton);
};
