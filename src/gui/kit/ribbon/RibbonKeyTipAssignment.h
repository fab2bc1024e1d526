#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Gives every element of one key-tip level a tip that no other element of the level shares and that
// is no other tip's beginning, so a tip runs as soon as its last key is typed. Tips the ribbon's
// description names are kept; the others take the first letter of their label (its "&" letter if it
// has one; large buttons choose first), else another letter of it, else any free letter or digit, and
// only when the level holds more elements than there are keys, two keys: a free key followed by a
// letter of the label.
class RibbonKeyTipAssignment
{
public:
    struct Request
    {
        QString m_Fixed; // the described tip, empty when there is none
        QString m_Label;
        bool m_Prominent = false; // a large button
    };

    // One upper-case tip per request, in the order of the requests.
    static QStringList Assign(const QList<Request>& requests);

    // The keys a made-up tip may use: A to Z, then 1 to 9, the keys every keyboard has.
    static bool IsTipKey(QChar key);
};
