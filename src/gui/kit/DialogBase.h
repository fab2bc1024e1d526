#pragma once

#include <initializer_list>
#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The base of the program's dialogs: the face colour as background, tool tips on the controls and
// the German "OK" and "Abbrechen" buttons. A derived dialog that applies something on "OK" does so
// in its own accept(). A dialog never opens larger than its screen: on a small or strongly scaled
// screen its content scrolls, with the row of buttons at its foot kept in view.
class DialogBase : public QDialog
{
    Q_OBJECT

public:
    explicit DialogBase(QWidget* parent = nullptr);

    // Gives a control its tool tip. Screen readers announce the tip as the control's description;
    // its name stays its visible label.
    static void AddToolTip(QWidget* control, const QString& text);
    // The label beside a field; the field takes the label's text as its name for screen readers.
    static QLabel* LabelFor(QWidget* field, const QString& text, QWidget* parent);
    // The program's pictures for the check boxes (13 × 13) or the radio buttons (12 × 12) within
    // `within`; they stay check boxes and radio buttons to the keyboard and to screen readers.
    static void ApplyCheckBoxLook(QWidget* within);
    static void ApplyRadioButtonLook(QWidget* within);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    // A push button of this dialog with its label and tool tip.
    QPushButton* AddButton(const QString& text, const QString& toolTip);
    // "OK", the default button, which calls accept(); "Abbrechen", which calls reject().
    QPushButton* AddOkButton(const QString& toolTip);
    QPushButton* AddCancelButton(const QString& toolTip);
    // The row of buttons at the dialog's foot, right-aligned in the order given. Each button keeps
    // the connections it has.
    QDialogButtonBox* ButtonRow(std::initializer_list<QPushButton*> buttons);

private:
    void FitIntoScreen();
    void MoveContentIntoScrollArea();
    QList<QWidget*> TabOrder() const;

    QScrollArea* m_Scroll = nullptr;
};
