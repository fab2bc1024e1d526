#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class RibbonBar;
class RibbonKeyTipOverlay;
class QKeyEvent;
class QWidget;

// Reaching every ribbon element by letters, as in the ribbons of office programs: Alt pressed and
// released alone, or F10, shows the key tips of the application button, the quick access buttons,
// the categories and the buttons at the tabs' right. A category's tip opens it and shows its
// elements' tips; an element's tip runs it (a button is clicked, a check box toggled, a menu opened,
// a slider focused). Esc goes back one level, a click or any other key ends the mode. Only key events
// of the ribbon's own window count, so dialogs keep their Alt+letter mnemonics, and keys with Ctrl
// or Alt still reach their shortcuts.
class RibbonKeyTips : public QObject
{
    Q_OBJECT

public:
    // The tip the ribbon's description gives an element (a QString property of its widget).
    static constexpr const char* kFixedTipProperty = "ribbonFixedKeyTip";
    // The tip given to an element, and the whole key sequence from Alt on ("Alt, S, V"), which
    // screen readers read as the element's key binding.
    static constexpr const char* kTipProperty = "ribbonKeyTip";
    static constexpr const char* kKeysProperty = "ribbonKeyTipKeys";

    static constexpr int kTopLevel = -1;

    explicit RibbonKeyTips(RibbonBar& ribbon);
    ~RibbonKeyTips() override;

    // Gives every element its tip; again after the ribbon's elements changed.
    void Assign();

    bool IsActive() const { return m_Active; }
    // kTopLevel, or the index of the category whose tips show.
    int Level() const { return m_Level; }
    void Start();
    void End();

    // The tips showing now, in the order of the elements.
    QStringList ShownTips() const;
    RibbonKeyTipOverlay* Overlay() const { return m_Overlay; }

Q_SIGNALS:
    void ActiveChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target
    {
        QPointer<QWidget> m_Widget;
        int m_Tab = -1; // a category: the index of its tab in the tab bar (m_Widget)
        QString m_Tip;
        bool m_Prominent; // a large button of a panel: the first letters are its first
    };

    QList<Target> CollectTop() const;
    QList<Target> CollectCategory(int category) const;
    static QString LabelOf(const Target& target);
    // "Alt, S" and "V": "Alt, S, V".
    static QString KeysOf(const QString& prefix, const QString& tip);
    void AssignLevel(QList<Target>& targets, const QString& prefix);
    const QList<Target>& CurrentTargets() const;
    bool IsShowing(const Target& target) const;
    void ShowLevel(int level);
    void Refresh();
    bool FilterKey(QObject* watched, QKeyEvent* event);
    bool HandleTipKey(QKeyEvent* event);
    void Run(const Target& target);
    bool OwnsWindowOf(QObject* watched) const;
    static bool IsModifierKey(int key);

    RibbonBar& m_Ribbon;
    RibbonKeyTipOverlay* m_Overlay = nullptr;
    QList<QList<Target>> m_Levels; // the top level, then one per category
    bool m_Active = false;
    int m_Level = kTopLevel;
    QString m_Typed;         // the first key of a two-key tip
    bool m_AltAlone = false; // Alt is down and nothing else happened since
};
