/*
 * An SDL event watch feeds the one attached field, turning typed text, Return and Backspace into
 * insertText() and deleteBackward(). Both offer the edit to the delegate before changing the
 * string through setString(). The pointer s_attached, the watch and SDL's text input are set up
 * together on attaching and taken down together in releaseKeyboard().
 */
#include "engine/nodes/TextField.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

TextField* s_attached = nullptr;

// UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9, C3 starts a character and
// A9 does not, so the pair counts as one.
bool startsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

// Runs while the host pumps its events, which it does on the GL thread.
int watchKeyboard(void*, SDL_Event* event)
{
    if (!s_attached)
        return 0;
    if (event->type == SDL_TEXTINPUT)
        s_attached->insertText(event->text.text);
    else if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_BACKSPACE)
        s_attached->deleteBackward();
    else if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_RETURN)
        s_attached->insertText("\n");
    return 0;
}

void releaseKeyboard()
{
    s_attached = nullptr;
    SDL_DelEventWatch(watchKeyboard, nullptr);
    SDL_StopTextInput();
}

} // namespace

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    m_placeholder = placeholder;
    return Label::init("", fontName, fontSize);
}

TextField::~TextField()
{
    // The delegate is not asked here, since it cannot keep a dying field attached.
    if (isAttached())
        releaseKeyboard();
}

void TextField::setString(const std::string& text)
{
    Label::setString(text);
    if (getString().empty())
        show(m_placeholder);
}

int TextField::getCharCount() const
{
    return static_cast<int>(std::ranges::count_if(getString(), startsCharacter));
}

bool TextField::attachInputMethod()
{
    if (isAttached())
        return true;
    // The delegate is asked first, so its refusal leaves the field that now holds the keyboard
    // undisturbed.
    if ((m_delegate && m_delegate->onAttach(this)) || (s_attached && !s_attached->detachInputMethod()))
        return false;
    s_attached = this;
    SDL_AddEventWatch(watchKeyboard, nullptr);
    SDL_StartTextInput();
    return true;
}

bool TextField::detachInputMethod()
{
    if (!isAttached() || (m_delegate && m_delegate->onDetach(this)))
        return false;
    releaseKeyboard();
    return true;
}

bool TextField::isAttached() const
{
    return s_attached == this;
}

void TextField::insertText(const std::string& text)
{
    // Text after the first break is dropped: "ab\ncd" inserts "ab", then ends the input.
    const size_t lineBreak = text.find('\n');
    const std::string line = text.substr(0, lineBreak);
    if (!line.empty() && !(m_delegate && m_delegate->onInsertText(this, line)))
        setString(getString() + line);
    if (lineBreak != std::string::npos && !(m_delegate && m_delegate->onInsertText(this, "\n")))
        detachInputMethod();
}

void TextField::deleteBackward()
{
    const std::string& text = getString();
    if (text.empty())
        return;
    // Steps back over a whole character: for 61 C3 A9, last goes from 2 to 1, the delegate is told
    // 2 bytes, and 61 remains.
    size_t last = text.size() - 1;
    while (last > 0 && !startsCharacter(text[last]))
        --last;
    if (!(m_delegate && m_delegate->onDeleteBackward(this, text.size() - last)))
        setString(text.substr(0, last));
}

void TextField::draw(const Transform& toWorld)
{
    const Color color = getColor();
    if (getString().empty())
        setColor(kPlaceholderColor);
    Label::draw(toWorld);
    // The grey is lent for one draw; getColor() gives the field's own colour again afterwards.
    setColor(color);
}

} // namespace engine
