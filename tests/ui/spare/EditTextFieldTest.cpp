/*
 * Types into an input field and checks that its limit and its deletions count characters, not
 * bytes, and that a line break ends the input.
 */
#include "ui/spare/EditTextField.h"

#include "support/GlFixture.h"

using EditTextFieldTest = GlFixture;

TEST_F(EditTextFieldTest, TakesWholeCharactersUpToItsLimitUntilALineBreak)
{
    EditTextField* field = add(EditTextField::textFieldWithPlaceHolder("名字", "", 20));
    const engine::Node* cursor = field->getChildren().front();
    field->setCharLimitCount(3);
    field->openIME();

    field->insertText("a苍鹭号");
    EXPECT_EQ(field->getString(), "a苍鹭");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "a苍");
    // The cursor stands at the right end of the text.
    EXPECT_EQ(cursor->getPositionX(), field->getContentSize().width);

    EXPECT_TRUE(field->isAttached());
    field->insertText("\n");
    EXPECT_FALSE(field->isAttached());
    EXPECT_FALSE(cursor->isVisible());
}
