#pragma once

#include <QList>

// What the ribbon shows, as data: its categories, their panels and the panels' elements in display
// order. Labels and captions are string numbers (StringTable); an element's command is the number
// of its QAction in the command table. The ribbon bar builds its widgets from this table alone.
class RibbonLayout
{
public:
    enum class Kind
    {
        LargeButton, // 32 px picture above its text, the panel's full height
        SmallButton, // 16 px picture beside its text, three to a column
        CheckBox,
        Separator, // a vertical line between columns
        Label,     // static text; no command
        Slider,
        Link,
        MenuButton, // a large button that opens a menu; no command of its own
    };

    struct Element
    {
        Kind m_Kind;
        int m_Command = 0;
        int m_LabelString = 0;
    };

    struct Panel
    {
        int m_CaptionString;
        QList<Element> m_Elements;
    };

    struct Category
    {
        int m_LabelString;
        QList<Panel> m_Panels;
    };

    // The panel whose elements after the declared ones are the file types, rebuilt at run time.
    static constexpr int kFileTypePanel = 281;

    static const QList<Category>& Categories();
};
