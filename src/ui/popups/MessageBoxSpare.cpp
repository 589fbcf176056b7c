/*
 * Adds two things to the message box: a way to swap its stock buttons for the caller's own, and an
 * init that lays out a box with strip buttons. The create overload builds the box first and then
 * swaps, so the replacements can take their places from finished buttons. Extra sprites join the
 * content afterwards.
 */
#include "ui/popups/MessageBox.h"

#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

namespace {

constexpr const char* kBlueStrip = "gameUI/gameUI/button-blue.png";
constexpr float kStripButtonX = 132;
constexpr int kExtraContentZ = 4;

} // namespace

MessageBox* MessageBox::create(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate,
                               int tag, int alignFlags, XButton* left, XButton* right)
{
    MessageBox* box = create(text, type, delegate, tag, alignFlags);
    if (box) {
        box->replaceButton(box->m_leftButton, left);
        box->replaceButton(box->m_rightButton, right);
    }
    return box;
}

// Changes the member itself, since the slot is a reference. A null replacement keeps the stock
// button, and an empty slot takes no replacement.
void MessageBox::replaceButton(XButton*& slot, XButton* replacement)
{
    if (!slot || !replacement)
        return;
    // Position and z-order are copied while the old button is still in place. The slot is
    // overwritten last because both removals need the old pointer.
    replacement->setPosition(slot->getPosition());
    m_panel->addChild(replacement, slot->getZOrder());
    m_buttonGroup->addButton(replacement);
    slot->removeFromParent();
    m_buttonGroup->removeButton(slot);
    slot = replacement;
}

bool MessageBox::init(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate, int tag,
                      int alignFlags)
{
    if (!buildPanel(type, delegate, tag))
        return false;
    // Without buttons the box still counts as built, but it gets no text and no open action here.
    if (!hasButtons())
        return true;
    buildContent(text, alignFlags);
    if (type == kMessageBoxOneButton) {
        m_rightButton = addStripButton(kGreenStrip, kConfirmCaption, 0);
    } else {
        // In this layout the two stand the other way round.
        m_leftButton = addStripButton(kGreenStrip, kConfirmCaption, kStripButtonX);
        m_rightButton = addStripButton(kBlueStrip, kCancelCaption, -kStripButtonX);
    }
    runOpenAction();
    return true;
}

void MessageBox::addContSprite(XSprite* sprite)
{
    if (!m_contentHolder || !sprite)
        return;
    m_contentHolder->addChild(sprite, kExtraContentZ);
    // The sprite starts fully transparent and stays unseen until something raises its opacity.
    sprite->setOpacity(0);
}
