#pragma once

#include <functional>
#include <QStyledItemDelegate>

// Edits a line of the program list: the path, with a browse button at the line's end that chooses
// the program file.
class ProgramPathDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Chooser = std::function<QString(QWidget* parent, const QString& current)>;

    // `choose` asks for a program file; it is called anew each time, so that it may be replaced.
    ProgramPathDelegate(std::function<Chooser()> choose, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    std::function<Chooser()> m_Choose;
};
