#pragma once

#include "gui/kit/ribbon/RibbonLayout.h"

#include <memory>
#include <QHash>
#include <QList>
#include <QWidget>

class CommandTable;
class RibbonApplicationButton;
class RibbonApplicationMenu;
class RibbonCategory;
class RibbonElementFactory;
class RibbonKeyTips;
class RibbonPanel;
class RibbonSlider;
class RibbonTabBar;
class StringTable;
class QAction;
class QActionGroup;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The program's menu: the application button with its menu, the quick access toolbar, the tabs of
// the categories with "Stil" and the about button at their right, and below them the panels of the
// current category. Everything is built from RibbonLayout and bound to the command table's actions,
// so labels, tool tips, prompts, enable and tick states all come from the table. Alt or F10 shows
// the key tips that reach every element from the keyboard (RibbonKeyTips).
class RibbonBar : public QWidget
{
    Q_OBJECT

public:
    RibbonBar(CommandTable& commands, const StringTable& strings, QWidget* parent = nullptr);
    ~RibbonBar() override;

    // The menu of the application button.
    QMenu* ApplicationMenu() const;
    // The recent-file section of the application menu; the caller owns the actions.
    void SetRecentFiles(const QList<QAction*>& actions);
    // Rebuilds the file-type panel: its declared elements, then a check box per command (already in
    // the command table), a separator for 0.
    void SetFileTypeItems(const QList<int>& commandIds);
    // Rebuilds the program menu: "Programmverwaltung ...", a separator, then an entry per command.
    void SetProgramItems(const QList<int>& commandIds);
    // The menu of the "Menü" button: the list's commands.
    QMenu* ListMenu() const { return m_ListMenu; }

    // The thumbnail-size slider, 0..4. Setting it does not trigger its command.
    int ThumbnailSizePosition() const;
    void SetThumbnailSizePosition(int position);

    int CurrentCategory() const;
    void SetCurrentCategory(int index);

    // The parts, for the frame's keyboard handling and for tests.
    QTabBar* TabBar() const;
    QList<RibbonCategory*> Categories() const { return m_Categories; }
    RibbonPanel* Panel(int captionString) const { return m_Panels.value(captionString); }
    QToolButton* ApplicationButton() const;
    const QList<QToolButton*>& QuickAccessButtons() const { return m_QuickAccess; }
    QToolButton* StyleButton() const { return m_StyleButton; }
    QMenu* StyleMenu() const { return m_StyleMenu; }
    QToolButton* AboutButton() const { return m_AboutButton; }
    QMenu* ProgramMenu() const { return m_ProgramMenu; }
    RibbonSlider* ThumbnailSlider() const { return m_ThumbnailSlider; }
    // Alt (or F10) and letters instead of the mouse.
    RibbonKeyTips& KeyTips() const { return *m_KeyTips; }

Q_SIGNALS:
    void CurrentCategoryChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyIcons();
    void BuildMenus();
    QWidget* BuildTopRow();
    QToolButton* MakeQuickAccessButton(int id);
    void BuildStyleButton();
    void BuildAboutButton();
    void BuildCategories();
    RibbonPanel* BuildPanel(const RibbonLayout::Panel& panel);
    RibbonCategory* CategoryOf(RibbonPanel* panel) const;

    CommandTable& m_Commands;
    const StringTable& m_Strings;
    std::unique_ptr<RibbonElementFactory> m_Factory;

    RibbonApplicationMenu* m_ApplicationMenu = nullptr;
    QMenu* m_ListMenu = nullptr;
    QMenu* m_ProgramMenu = nullptr;
    QMenu* m_StyleMenu = nullptr;
    QActionGroup* m_Looks = nullptr;

    RibbonApplicationButton* m_ApplicationButton = nullptr;
    QList<QToolButton*> m_QuickAccess;
    RibbonTabBar* m_TabBar = nullptr;
    QToolButton* m_StyleButton = nullptr;
    QToolButton* m_AboutButton = nullptr;

    QStackedWidget* m_Stack = nullptr;
    QList<RibbonCategory*> m_Categories;
    QHash<int, RibbonPanel*> m_Panels; // by caption string
    RibbonSlider* m_ThumbnailSlider = nullptr;
    RibbonKeyTips* m_KeyTips = nullptr;
};
