/*
 * Builds a modal box and carries it from its opening animation to the delegate's call. Buttons and
 * keys lead to closeWith(), which records the result and starts runCloseAction(); that ends in
 * close(), at once or as the last step of an animation, and close() tells the delegate through
 * activate(). Boxes with buttons unfold and fold their background while the contents fade, whereas
 * plain text boxes fade and scale as a whole. m_closing lets only the first request through.
 */
#include "ui/popups/MessageBox.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "gameUI/gameUI/jiemian-1.png";
constexpr const char* kYellowButton = "gameUI/gameUI/jiemian-huang.png";
constexpr const char* kBlueButton = "gameUI/gameUI/jiemian-lan.png";

constexpr Color kDimColor{0, 0, 0, 100};
constexpr int kTextTag = 102;
constexpr int kBackgroundTag = 103;
constexpr int kButtonZ = 1;
constexpr int kFontSize = 26;
constexpr float kLineSpace = 3;
constexpr float kTextMargins = 120;
constexpr float kContentY = 40;
constexpr Point kLeftButtonPosition{-99, -114.666664f};
constexpr Point kRightButtonPosition{-kLeftButtonPosition.x, kLeftButtonPosition.y};
constexpr float kStripButtonTouchHeight = 100;

// Opening and closing are made of steps of this many seconds.
constexpr float kStep = 0.1f;
constexpr float kFoldedScale = 0.1f;
constexpr float kShrunkScale = 0.8f;
constexpr float kOvershootScale = 1.1f;

} // namespace

bool MessageBox::init(const std::string& text, kMessageBoxType type, MessageBoxDelegate* delegate, int tag,
                      int alignFlags, bool animated, const std::vector<std::string>& frontImages)
{
    if (!buildPanel(type, delegate, tag))
        return false;
    m_animated = animated;
    buildContent(text, alignFlags);
    if (type == kMessageBoxOneButton) {
        // The single button takes the right slot, so pressing it gives kResultRight.
        m_rightButton = addStripButton(kGreenStrip, kConfirmCaption, 0);
        if (!frontImages.empty()) {
            XButton::Images images;
            for (const std::string& path : frontImages)
                images.push_back(XSprite::create(path));
            m_rightButton->setFrontImages(images);
        }
    } else if (type == kMessageBoxTwoButtons) {
        m_leftButton =
            addButton(XButton::createWithHighlight(kYellowButton), kConfirmCaption, kLeftButtonPosition);
        m_rightButton =
            addButton(XButton::createWithHighlight(kBlueButton), kCancelCaption, kRightButtonPosition);
    }
    // Comes last, because the opening animates the text, holder and buttons that exist by now.
    runOpenAction();
    return true;
}

bool MessageBox::buildPanel(kMessageBoxType type, MessageBoxDelegate* delegate, int tag)
{
    if (!PopPanel::init())
        return false;
    addChild(ColorLayer::create(kDimColor));
    m_panel = XSprite::create();
    m_panel->setPosition(Common::viewCenter());
    addChild(m_panel);
    m_type = type;
    m_delegate = delegate;
    setTag(tag);
    // Has to exist before addButton() enters a button in it.
    m_buttonGroup = XButtonGroup::create(this);
    return true;
}

void MessageBox::buildContent(const std::string& text, int alignFlags)
{
    m_background = layout::addSprite(m_panel, kBackground, {}, 0, kBackgroundTag);

    m_text = XStyledLabel::create(text, kDefaultFontName, kFontSize, alignFlags, alignFlags,
                                  Common::viewWidth() - kTextMargins, kLineSpace, nullptr);
    float x = 0;
    // An aligned text is placed by its edge, so it is shifted by half its width to stay centred: a
    // left-aligned text 300 wide goes to x = -150.
    if (alignFlags & kAlignLeft)
        x = -m_text->getWidth() / 2;
    else if (alignFlags & kAlignRight)
        x = m_text->getWidth() / 2;
    // Without buttons the text sits in the middle; otherwise it moves up 40 to leave them room.
    m_text->setPosition(x, m_type == kMessageBoxText ? 0 : kContentY);
    m_panel->addChild(m_text, 0, kTextTag);

    m_contentHolder = XSprite::create();
    m_contentHolder->setPositionY(kContentY);
    m_panel->addChild(m_contentHolder);
}

XButton* MessageBox::addButton(XButton* button, const char* caption, Point position)
{
    button = layout::addButton(m_panel, m_buttonGroup, button, position, kButtonZ);
    button->setFrontImageScale(caption);
    return button;
}

XButton* MessageBox::addStripButton(const char* strip, const char* caption, float x)
{
    XButton* button = addButton(XButton::createTileButton(strip), caption, {x, kStripButtonY});
    button->setTouchSize({button->getWidth(), kStripButtonTouchHeight});
    return button;
}

std::vector<Node*> MessageBox::contents() const
{
    std::vector<Node*> nodes{m_text, m_contentHolder, m_leftButton, m_rightButton};
    // Slots without a button are null and must not reach the callers, which use every node.
    std::erase(nodes, nullptr);
    return nodes;
}

void MessageBox::runOpenAction()
{
    if (!m_animated) {
        m_panel->setOpacity(kOpaque);
        m_panel->setScale(1);
    } else if (hasButtons()) {
        for (Node* node : contents()) {
            node->setOpacity(0);
            // Waits out the 0.1 seconds in which the background unfolds, then fades in.
            node->runAction(act::sequence({act::delay(kStep), act::fadeIn(kStep)}));
        }
        m_background->setScaleY(kFoldedScale);
        m_background->runAction(act::scaleTo(kStep, 1));
    } else {
        m_panel->setOpacity(0);
        m_panel->runAction(act::fadeTo(kStep, kOpaque));
        m_panel->setScale(kShrunkScale);
        // Grows from 0.8 past full size to 1.1 in 0.1 seconds, then settles at 1 in 0.05.
        m_panel->runAction(act::sequence({act::scaleTo(kStep, kOvershootScale), act::scaleTo(kStep / 2, 1)}));
    }
}

void MessageBox::runCloseAction()
{
    // A second call would start another closing animation over the first.
    if (std::exchange(m_closing, true))
        return;
    m_panel->stopAllActions();
    if (m_animated && hasButtons()) {
        foldAway();
    } else if (m_animated) {
        shrinkAway();
    } else {
        // With buttons only the contents are hidden here; a plain text box hides its whole panel.
        for (Node* node : hasButtons() ? contents() : std::vector<Node*>{m_panel})
            node->setVisible(false);
        close();
    }
}

void MessageBox::foldAway()
{
    for (Node* node : contents()) {
        // A fade-in that is still under way would bring the node back.
        node->stopAllActions();
        node->setOpacity(kOpaque);
        node->runAction(act::fadeOut(kStep));
    }
    // Keeps the buttons from being pressed while the box folds.
    for (XButton* button : m_buttonGroup->getButtons())
        button->setStatus(kButtonDisabled);
    // The contents fade for 0.1 seconds, the background folds to zero height in the next 0.1, and
    // after 0.1 more the box closes: 0.3 in all.
    m_background->runAction(act::sequence(
        {act::delay(kStep), act::scaleTo(kStep, 1, 0), act::delay(kStep), act::call([this] { close(); })}));
}

void MessageBox::shrinkAway()
{
    // The opening may have been stopped halfway, so opacity and scale are set to their final
    // values before the way back begins.
    m_panel->setOpacity(kOpaque);
    m_panel->runAction(act::fadeTo(kStep, 0));
    m_panel->setScale(1);
    m_panel->runAction(
        act::sequence({act::scaleTo(kStep, kShrunkScale), act::hide(), act::call([this] { close(); })}));
}

void MessageBox::close()
{
    // With this check the delegate is told once, even if close() is called again.
    if (isClosed())
        return;
    // Set here too, for a close() that did not come through runCloseAction(): later answers are
    // then ignored.
    m_closing = true;
    PopPanel::close();
    activate();
}

void MessageBox::activate()
{
    // The delegate may replace this box by another.
    holdForFrame();
    if (m_delegate)
        m_delegate->messageBoxDidClose(this);
}

void MessageBox::closeWith(Result result)
{
    // Checked before the result is stored, so a second press during the animation cannot change
    // the answer.
    if (m_closing)
        return;
    m_result = result;
    runCloseAction();
}

bool MessageBox::handleEvent(XTouchEvent* event)
{
    m_buttonGroup->handleEvent(event);
    // True whether or not a button took the touch, in keeping with a modal box.
    return true;
}

bool MessageBox::handleKeyClicked(kKeyCode)
{
    if (m_clickClose)
        closeWith(kResultRight);
    // The key is reported as handled even when keys may not close the box.
    return true;
}

void MessageBox::actionPerformed(XActionEvent* event)
{
    // The null checks keep an event without a source from matching a button the box does not have.
    if (m_rightButton && event->getSource() == m_rightButton)
        closeWith(kResultRight);
    else if (m_leftButton && event->getSource() == m_leftButton)
        closeWith(kResultLeft);
}
