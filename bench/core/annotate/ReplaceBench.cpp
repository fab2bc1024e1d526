#include "core/annotate/TextReplace.h"
#include "core/catalogue/CatalogueEntry.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

// Replacing a word in the descriptions of 100,000 marked entries; the target is well under 1 s.

namespace {

constexpr int kEntries = 100000;

// 100,000 entries with descriptions of 20 to 200 characters made of everyday words; about every
// third one mentions "Urlaub" (in various cases), some of them more than once.
struct Entries
{
    Entries()
    {
        static const QStringList words = {
            u"Strand"_s,  u"Sonne"_s,    u"Hafen"_s, u"Oma"_s,       u"Geburtstag"_s, u"Kinder"_s,
            u"spielen"_s, u"im"_s,       u"am"_s,    u"Garten"_s,    u"Wanderung"_s,  u"Berge"_s,
            u"Schnee"_s,  u"Ausflug"_s,  u"mit"_s,   u"Freunden"_s,  u"Hochzeit"_s,   u"Fähre"_s,
            u"Rügen"_s,   u"Gardasee"_s, u"Abend"_s, u"Feuerwerk"_s, u"und"_s,        u"Grillen"_s,
        };
        static const QStringList holiday = {u"Urlaub"_s, u"urlaub"_s, u"URLAUB"_s, u"Sommerurlaub"_s};
        std::mt19937 random(20240611);
        std::uniform_int_distribution<int> length(20, 200);
        std::uniform_int_distribution<int> word(0, int(words.size()) - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int i = 0; i < kEntries; ++i) {
            auto entry = std::make_unique<CatalogueEntry>();
            const int target = length(random);
            const bool mentions = percent(random) < 33;
            QString text;
            while (text.size() < target) {
                if (!text.isEmpty())
                    text += u' ';
                text += mentions && percent(random) < 20 ? holiday[percent(random) % holiday.size()]
                                                         : words[word(random)];
            }
            entry->m_Beschreibung = text.left(target);
            marked.append(entry.get());
            owned.push_back(std::move(entry));
        }
    }

    std::vector<std::unique_ptr<CatalogueEntry>> owned;
    QList<CatalogueEntry*> marked;
};

Entries& TheEntries()
{
    static Entries entries;
    return entries;
}

// Every other run takes the replacement back, so that each run finds as much as the first.
void BM_ReplaceInDescriptions(benchmark::State& state)
{
    TextReplace replace(TheEntries().marked, nullptr, u"nicht vorhanden"_s);
    bool forward = true;
    int changed = 0;
    for (auto _ : state) {
        changed = forward ? replace.Replace(TextReplace::Beschreibung, u"urlaub"_s, u"Ferienzeit"_s)
                          : replace.Replace(TextReplace::Beschreibung, u"ferienzeit"_s, u"Urlaub"_s);
        forward = !forward;
    }
    state.counters["changed"] = changed;
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_ReplaceInDescriptions)->Unit(benchmark::kMillisecond);

// A text no entry holds: every description is upper-cased and searched, nothing is written.
void BM_ReplaceNothingFound(benchmark::State& state)
{
    TextReplace replace(TheEntries().marked, nullptr, u"nicht vorhanden"_s);
    int changed = 0;
    for (auto _ : state)
        changed = replace.Replace(TextReplace::Beschreibung, u"Weihnachten"_s, u"Ostern"_s);
    state.counters["changed"] = changed;
}
BENCHMARK(BM_ReplaceNothingFound)->Unit(benchmark::kMillisecond);

// The offered texts of the same entries, as the dialog builds them when it opens.
void BM_BuildLists(benchmark::State& state)
{
    TextReplace replace(TheEntries().marked, nullptr, u"nicht vorhanden"_s);
    qsizetype offered = 0;
    for (auto _ : state)
        offered = replace.BuildLists(TextReplace::Beschreibung).m_Old.size();
    state.counters["offered"] = double(offered);
}
BENCHMARK(BM_BuildLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
