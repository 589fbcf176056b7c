#pragma once

#include "engine/nodes/Label.h"

#include <string>

namespace engine {

class TextField;

// Told before a text field acts. Answering true means that the delegate has dealt with the matter, and the
// field does nothing.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onAttach(TextField*) { return false; }
    virtual bool onDetach(TextField*) { return false; }
    virtual bool onInsertText(TextField*, const std::string& /*text*/) { return false; }
    virtual bool onDeleteBackward(TextField*, size_t /*byteCount*/) { return false; }
};

// A one-line label that takes text from the keyboard's input method while it is attached to it. While it is
// empty it shows a placeholder in grey.
class TextField : public Label {
public:
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize)
    {
        return make<TextField>(placeholder, fontName, fontSize);
    }
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    void setString(const std::string& text) override;
    int getCharCount() const;

    // One field at a time has the input method.
    bool attachInputMethod();
    bool detachInputMethod();
    bool isAttached() const;

    // A line break ends the input.
    void insertText(const std::string& text);
    void deleteBackward();

    void draw(const Transform& toWorld) override;

private:
    std::string m_placeholder;
    TextFieldDelegate* m_delegate = nullptr;
};

} // namespace engine
