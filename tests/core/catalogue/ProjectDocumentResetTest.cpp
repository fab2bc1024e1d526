// Closing a big project lets go of its entries beside the caller's thread; what the caller still
// holds of them (shared texts) stays valid, and the document is empty at once.
#include "support/DocFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProjectDocumentReset, ABigProjectIsEmptyAtOnceAndItsTextsStayValid)
{
    DocFixture fixture;
    ProjectDocument& doc = fixture.m_Doc;
    QList<CatalogueEntry*> shown;
    for (qsizetype i = 0; i < ProjectDocument::kDeletedAside + 10; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = u"%1.mp4"_s.arg(i);
        entry->m_Beschreibung = u"Sommer %1"_s.arg(i % 100);
        shown.append(entry.get());
        doc.MasterList().Add(std::move(entry));
    }
    doc.DisplayedList().Assign(shown);
    const QString kept = doc.MasterList().GetAt(77)->m_Beschreibung;

    doc.OnNewDocument();
    EXPECT_TRUE(doc.MasterList().IsEmpty());
    EXPECT_TRUE(doc.DisplayedList().IsEmpty());
    EXPECT_EQ(kept, u"Sommer 77"_s);
    // The document takes new entries while the old ones may still be going.
    fixture.AddNamedEntries(3);
    EXPECT_EQ(doc.MasterList().GetSize(), 3);
    EXPECT_EQ(fixture.DisplayedNames(), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
}
