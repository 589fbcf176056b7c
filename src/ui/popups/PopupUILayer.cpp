/*
 * Ties a pop-up's life to both the overlay service and the registry. Showing it enters it in both.
 * Closing marks it, tells the opener and detaches it, and its registry entry goes at clean-up or,
 * at the latest, in the destructor.
 */
#include "ui/popups/PopupUILayer.h"

#include "app/Utilities.h"
#include "ui/popups/PopupUIManager.h"

bool PopupUILayer::init(PopupUIDelegate* delegate)
{
    if (!XSprite::init())
        return false;
    m_delegate = delegate;
    return true;
}

PopupUILayer::~PopupUILayer()
{
    // For a pop-up that goes down with its parent, without a clean-up.
    PopupUIManager::getInstance()->removeUI(this);
}

void PopupUILayer::show(IUIConst::PopUpUIId id, GSLayer*)
{
    Utilities::getInstance()->addPopPanel(this);
    PopupUIManager::getInstance()->addUI(PopupUIItem::createWithAttribue(this, id));
    m_popUpId = id;
}

void PopupUILayer::close()
{
    if (isClosed())
        return;
    // Held first, because the steps below may release the pop-up. It is marked closed before the
    // delegate is told, so a close from inside the callback returns at once.
    holdForFrame();
    PopPanel::close();
    if (m_delegate)
        m_delegate->onPopupUIClose();
    removeFromParent();
}

void PopupUILayer::cleanup()
{
    PopupUIManager::getInstance()->removeUI(this);
    PopPanel::cleanup();
}

bool PopupUILayer::handleEvent(XTouchEvent*)
{
    return PopupUIManager::getInstance()->isLastOfArrayByUIId(m_popUpId);
}
