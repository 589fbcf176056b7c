#pragma once

#include "ui/text/XLabel.h"
#include "ui/text/XStyle.h"

// A label whose text carries XStyle's colour tags: "还剩<c=ff0000>3</c>次". A tag that does not parse shows
// as written. setColor() paints over all its runs, until the text next changes.
class XStyledLabel : public XLabel {
public:
    // A maximum width of 0 or less wraps nothing. Without a style, untagged text is plain white.
    static XStyledLabel* create(const std::string& text, const std::string& font, int size, int lineAnchor,
                                int labelAnchor, float maxLineWidth, float lineSpace,
                                XStyle* style = nullptr);
    static XStyledLabel* create(const std::string& text, int size, int anchor = kAlignTopLeft);
    bool init(const std::string& text, const Format& format, XStyle* style);

    void setDefaultStyle(XStyle* style);
    // Does not make a label wrap that was created without a width.
    void setMaxLineWidth(float width) override;

    // The text without anything from a '<' to the next '>', or to its end when none follows.
    static std::string getPureUtf8String(std::string_view text);
    static int getPureUtf8StringSize(std::string_view text);

protected:
    void buildLines() override;

private:
    engine::Ref<XStyle> m_defaultStyle;
};
