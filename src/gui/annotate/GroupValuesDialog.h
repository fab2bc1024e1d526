#pragma once

#include "gui/kit/DialogBase.h"

#include <optional>
#include <QRect>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

// The list of all values one field of the group-texts dialog holds among the marked entries; the
// user picks one with "Übernehmen" (or a double click) to put it into the field.
class GroupValuesDialog : public DialogBase
{
    Q_OBJECT

public:
    static constexpr int kMargin = 5;
    static constexpr int kBottomBand = 30;
    static constexpr int kButtonGap = 6;

    // Where the controls stand in a client area of a given size: the list fills it but for the
    // margins and the band at the bottom; the buttons sit below it at its left and right edge.
    struct Layout
    {
        QRect m_List;
        QRect m_Uebernehmen;
        QRect m_Abbrechen;

        friend bool operator==(const Layout&, const Layout&) = default;
    };
    static Layout ComputeLayout(const QSize& client, const QSize& button);

    explicit GroupValuesDialog(QWidget* parent = nullptr);

    // The caption and the values, in the order given; the first is selected.
    void Fill(const QString& caption, const QStringList& values);
    // The value picked with "Übernehmen"; none after "Abbrechen" or from an empty list.
    std::optional<QString> Chosen() const { return m_Chosen; }

    QListWidget* List() const { return m_List; }
    // How a value shows in the list: line breaks as " ↵ ".
    static QString ItemText(const QString& value);

public Q_SLOTS:
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize ButtonSize() const;

    std::optional<QString> m_Chosen;
    QListWidget* m_List = nullptr;
    QPushButton* m_Uebernehmen = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
