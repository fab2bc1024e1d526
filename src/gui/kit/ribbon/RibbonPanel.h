#pragma once

#include "gui/kit/ribbon/RibbonLayout.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

class RibbonLargeButton;
class QAction;
class QMenu;

// One group of a ribbon category: its elements in columns (large ones the full height, small ones
// three to a column), its caption centred below. When its category runs out of width the panel first
// turns compact (its large buttons become small ones, stacked like the rest) and then collapses into
// a single large button with the panel's picture and caption, whose menu offers the same elements as
// menu entries.
class RibbonPanel : public QWidget
{
    Q_OBJECT

public:
    enum class State
    {
        Expanded,
        Compact,
        Collapsed,
    };

    struct Element
    {
        RibbonLayout::Kind m_Kind = RibbonLayout::Kind::Separator;
        QWidget* m_Widget = nullptr;
        QPointer<QAction> m_Action; // the command's action; null for separators and labels
        QPointer<QMenu> m_Menu;     // the menu of a menu button
    };

    RibbonPanel(const QString& caption, const QIcon& icon, QWidget* parent = nullptr);

    QString Caption() const { return m_Caption; }
    const QList<Element>& Elements() const { return m_Elements; }

    // Takes the element's widget into the panel. Call Relayout after a series of changes.
    void AddElement(const Element& element);
    // Removes the elements from `index` on; their widgets are deleted once control returns to the
    // event loop.
    void RemoveElementsFrom(qsizetype index);
    void Relayout();

    State CurrentState() const { return m_State; }
    bool IsCollapsed() const { return m_State == State::Collapsed; }
    // Returns whether the state changed.
    bool SetState(State state);
    // The panel's width in a state.
    int Width(State state) const;

    RibbonLargeButton* CollapsedButton() const { return m_CollapsedButton; }
    // The collapsed button's menu, filled with the current elements.
    QMenu* CollapsedMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where an element goes in the grid.
    struct Cell
    {
        int m_Row;
        int m_Column;
        bool m_FullHeight;
    };
    QList<Cell> Arrange(bool compact) const;
    int ElementWidth(const Element& element, bool compact) const;
    void UpdateMetrics();
    void FillCollapsedMenu();
    void AddMenuEntry(QMenu* menu, const Element& element);

    QString m_Caption;
    QWidget* m_Content = nullptr; // the elements and the room for the caption
    QWidget* m_Body = nullptr;    // the elements
    RibbonLargeButton* m_CollapsedButton = nullptr;
    QMenu* m_CollapsedMenu = nullptr;
    QList<Element> m_Elements;
    State m_State = State::Expanded;
};
