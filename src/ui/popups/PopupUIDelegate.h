#pragma once

// The opener of a pop-up. It is told once when the pop-up closes, while that is still attached and
// still registered.
class PopupUIDelegate {
public:
    virtual void onPopupUIClose() = 0;

protected:
    ~PopupUIDelegate() = default;
};
