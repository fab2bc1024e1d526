/*
 * Hands out key tips for one level in passes of falling preference: fixed tips, first letters of
 * prominent elements, first letters of the rest, other letters of the labels, then leftover keys.
 * The set of taken first keys links the passes: a key that begins one tip is not given out again
 * as a single-key tip. Within a pass earlier requests win, so the order of the list matters.
 */
#include "gui/kit/ribbon/RibbonKeyTipAssignment.h"

#include <QSet>

namespace {

QString Keys()
{
    QString keys;
    for (char key = 'A'; key <= 'Z'; ++key)
        keys.append(QChar::fromLatin1(key));
    for (char key = '1'; key <= '9'; ++key)
        keys.append(QChar::fromLatin1(key));
    return keys;
}

// The label's keys in the order a tip would take them: its "&" letter first, then its letters.
QString Candidates(const QString& label)
{
    QString candidates;
    const qsizetype mnemonic = label.indexOf(u'&');
    // A trailing "&" has no letter after it and is passed over. For "Sa&ve" the candidates are V,
    // S, A, &, V, E, which the filter below reduces to "VSAE".
    if (mnemonic >= 0 && mnemonic + 1 < label.size())
        candidates.append(label[mnemonic + 1].toUpper());
    for (QChar character : label)
        candidates.append(character.toUpper());
    QString keys;
    for (QChar key : std::as_const(candidates)) {
        if (RibbonKeyTipAssignment::IsTipKey(key) && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

} // namespace

bool RibbonKeyTipAssignment::IsTipKey(QChar key)
{
    return (key >= u'A' && key <= u'Z') || (key >= u'1' && key <= u'9');
}

QStringList RibbonKeyTipAssignment::Assign(const QList<Request>& requests)
{
    QStringList tips(requests.size());
    QSet<QChar> taken; // first keys of the tips given so far
    for (qsizetype index = 0; index < requests.size(); ++index) {
        if (!requests[index].m_Fixed.isEmpty()) {
            tips[index] = requests[index].m_Fixed.toUpper();
            // Reserving the first key is enough: a fixed "ZA" blocks Z, so no single-key tip can
            // cut it short.
            taken.insert(tips[index][0]);
        }
    }
    // The first letters, large buttons first; then the other letters of the labels.
    const auto take = [&](qsizetype index, qsizetype letters) {
        if (!tips[index].isEmpty())
            return;
        for (QChar key : Candidates(requests[index].m_Label).left(letters)) {
            if (!taken.contains(key)) {
                tips[index] = key;
                taken.insert(key);
                return;
            }
        }
    };
    for (bool prominent : {true, false}) {
        for (qsizetype index = 0; index < requests.size(); ++index) {
            if (requests[index].m_Prominent == prominent)
                take(index, 1);
        }
    }
    QList<qsizetype> left;
    for (qsizetype index = 0; index < requests.size(); ++index) {
        // A negative length makes left() return the whole string, so now each candidate letter is
        // tried.
        take(index, -1);
        if (tips[index].isEmpty())
            left.append(index);
    }
    QString free;
    for (QChar key : Keys()) {
        if (!taken.contains(key))
            free.append(key);
    }
    // As many single keys as possible; the last free keys begin the two-key tips.
    const qsizetype perPrefix = Keys().size();
    qsizetype prefixes = 0;
    // Each key given up as a prefix loses one single tip and gains 35 pairs. With 3 free keys and
    // 40 elements left, 0 prefixes give 3 tips, 1 gives 2 + 35 = 37 and 2 give 1 + 70 = 71, so the
    // loop stops at 2: one element gets a single key and 39 get pairs.
    while (prefixes < free.size() && (free.size() - prefixes) + prefixes * perPrefix < left.size())
        ++prefixes;
    const qsizetype singles = qMin(left.size(), free.size() - prefixes);
    for (qsizetype i = 0; i < singles; ++i)
        tips[left[i]] = free[i];
    QSet<QString> pairs;
    qsizetype prefix = free.size() - prefixes;
    for (qsizetype i = singles; i < left.size() && prefix < free.size(); ++i) {
        const qsizetype index = left[i];
        // The label's letters come first, so the second key is still easy to remember; the full
        // key list behind them guarantees a match while the prefix has room.
        for (QChar second : Candidates(requests[index].m_Label) + Keys()) {
            const QString tip = QString(free[prefix]) + second;
            if (!pairs.contains(tip)) {
                tips[index] = tip;
                pairs.insert(tip);
                break;
            }
        }
        // A prefix is filled completely before the next one starts, so a multiple of 35 pairs
        // means that the current one is used up.
        if (pairs.size() % perPrefix == 0)
            ++prefix;
    }
    return tips;
}
