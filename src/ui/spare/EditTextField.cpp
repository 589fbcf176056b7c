/*
 * Edits one line of text as its own delegate: typed and deleted text arrives in the callbacks,
 * which work out the new string and hand it to setString, and that also moves the cursor. The
 * cursor is a child sprite made by initCursorSprite, which has to run before the cursor is shown
 * or hidden. The factory takes care of that order.
 */
#include "ui/spare/EditTextField.h"

#include "engine/actions/Actions.h"
#include "ui/text/Utf8.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDefaultCharLimit = 15;
constexpr int kCursorWidth = 3;
constexpr float kBlinkSeconds = 0.25f;

} // namespace

EditTextField* EditTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                       const std::string& fontName, float fontSize)
{
    auto* field = make<EditTextField>(placeholder, fontName, fontSize);
    // Comes after the field is made, because the cursor is placed by the field's content size.
    field->initCursorSprite(static_cast<int>(fontSize));
    return field;
}

void EditTextField::initCursorSprite(int height)
{
    // The limit goes back to 15 here, so a different one has to be set after this call.
    m_charLimit = kDefaultCharLimit;
    removeChild(m_cursor);
    m_cursor = Sprite::createWithTexture(Texture::create(Image(kCursorWidth, std::max(1, height), kWhite)));
    m_cursor->setPosition(getContentSize().width, Font::lineHeight(getFontSize()) / 2);
    m_cursor->setVisible(false);
    // Blinking changes only the opacity and showCursor only the visibility, so the action can run
    // on while the cursor is hidden.
    m_cursor->runAction(
        act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
    addChild(m_cursor);
}

void EditTextField::openIME()
{
    showCursor(true);
    attachInputMethod();
}

void EditTextField::closeIME()
{
    showCursor(false);
    detachInputMethod();
}

void EditTextField::onEnter()
{
    TextField::onEnter();
    setDelegate(this);
}

void EditTextField::setString(const std::string& text)
{
    TextField::setString(text);
    moveCursorToEnd();
}

bool EditTextField::onAttach(TextField*)
{
    if (!getString().empty())
        moveCursorToEnd();
    return false;
}

bool EditTextField::onDetach(TextField*)
{
    showCursor(false);
    return false;
}

bool EditTextField::onInsertText(TextField*, const std::string& text)
{
    if (text == "\n")
        return false;
    // An input method hands over whole words, which must not carry the text past the limit.
    if (const int room = m_charLimit - getCharCount(); room > 0)
        setString(getString() + Utf8SubStr(text, 0, room));
    return true;
}

bool EditTextField::onDeleteBackward(TextField*, size_t byteCount)
{
    const std::string& text = getString();
    // The count is capped at the text's size, since the unsigned subtraction would otherwise wrap
    // round. Deleting 5 bytes from a text of 3 leaves it empty.
    setString(text.substr(0, text.size() - std::min(byteCount, text.size())));
    return true;
}

void EditTextField::moveCursorToEnd()
{
    if (m_cursor)
        m_cursor->setPositionX(getString().empty() ? 0 : getContentSize().width);
}
