#pragma once

#include "engine/nodes/TextField.h"

// A one-line text input with a blinking cursor and a limit on its characters. No screen uses it.
class EditTextField : public engine::TextField, public engine::TextFieldDelegate {
public:
    static EditTextField* textFieldWithPlaceHolder(const std::string& placeholder,
                                                   const std::string& fontName, float fontSize);
    void initCursorSprite(int height);

    void setCharLimitCount(int count) { m_charLimit = count; }
    void showCursor(bool show) { m_cursor->setVisible(show); }
    void openIME();
    void closeIME();
    // About the anchor point.
    engine::Rect getRect() const { return {-getAnchorInPoints(), getContentSize()}; }

    void onEnter() override;
    void setString(const std::string& text) override;

    bool onAttach(TextField*) override;
    bool onDetach(TextField*) override;
    bool onInsertText(TextField*, const std::string& text) override;
    bool onDeleteBackward(TextField*, size_t byteCount) override;

private:
    void moveCursorToEnd();

    // A child of the field.
    engine::Sprite* m_cursor = nullptr;
    int m_charLimit = 0;
};
