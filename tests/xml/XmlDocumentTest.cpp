/*
 * Checks the document node and the entity tables of its DTD. A document is the parent of its root,
 * its two side lists and its DTD; copying and assigning must rebuild those links for the new owner
 * and leave the DTD's content behind. Line-end conversion has to reach the side lists as well as
 * the root. In the DTD tests a name must be set before it can be read, since reading an unknown
 * one throws, and a counter that outlives the DTD shows when it deletes entity content.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlTestUtil.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"

using xmltest::ExpectOutOfRange;
using xmltest::Source;
using xmltest::W;
using namespace zx;

namespace {

// Counts its own destruction, to see who deletes parsed entities.
class CCountedEntity : public CXmlParsedEntity {
 public:
  explicit CCountedEntity(int* pDeleted) : CXmlParsedEntity(nullptr), m_pDeleted(pDeleted) {}
  ~CCountedEntity() override { ++*m_pDeleted; }

 private:
  int* m_pDeleted;
};

}  // namespace

TEST(XmlDocumentTest, NewDocument) {
  CXmlDocument doc(nullptr);
  EXPECT_EQ(xctDocument, doc.GetClassType());
  EXPECT_EQ(&doc, doc.GetDocument());
  EXPECT_EQ(L"\r\n", W(doc.GetRetCode()));
  EXPECT_EQ(L"", W(doc.GetEncoding()));
  EXPECT_EQ(0, doc.GetErrList().GetCount());
  EXPECT_EQ(&doc, doc.m_root.GetParent());
  EXPECT_EQ(&doc, doc.m_prologList.GetParent());
  EXPECT_EQ(&doc, doc.m_trailingList.GetParent());
  ASSERT_NE(nullptr, doc.m_pDtd);
  EXPECT_EQ(&doc, doc.m_pDtd->GetParent());
}

// The line end is set to a lone "\n", so the expected source has two of them after the
// declaration; a copy that fell back to the default "\r\n" would fail there. The copy constructor
// starts with a blank DTD, while assignment leaves the target's DTD as it was.
TEST(XmlDocumentTest, CopyIsDeepButStartsWithAnEmptyDtd) {
  CXmlDocument doc(nullptr);
  doc.m_version = L"1.0";
  doc.m_encoding = L"EUC-JP";
  doc.m_retCode = L"\n";
  doc.m_root.SetName(L"r");
  doc.m_root.SetText(L"t");
  doc.AddError(CParseError::ERR_PARSE_STOPPED);
  doc.m_pDtd->m_rootName = L"r";
  CXmlParsedEntity entity(nullptr);
  doc.m_parsedEntities[L"e"].reset(new CXmlParsedEntity(entity));

  CXmlDocument copy(doc);
  EXPECT_EQ(nullptr, copy.GetParent());
  EXPECT_EQ(L"<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n\n<r>t</r>", Source(copy));
  EXPECT_EQ(1, copy.GetErrList().GetCount());
  EXPECT_EQ(L"", W(copy.m_pDtd->m_rootName));
  EXPECT_EQ(&copy, copy.m_root.GetParent());
  EXPECT_EQ(&copy, copy.m_root.m_childList.m_list[0]->GetDocument());
  // The size is checked before the lookups below, because operator[] adds an entry for a missing
  // key and would hide an entity that was not copied. Different pointers then show that each
  // document holds its own object.
  ASSERT_EQ(1u, copy.m_parsedEntities.size());
  EXPECT_NE(doc.m_parsedEntities[L"e"].get(), copy.m_parsedEntities[L"e"].get());

  CXmlDocument assigned(nullptr);
  assigned.m_pDtd->m_rootName = L"own";
  assigned = doc;
  // Self-assignment must not drop the children while replacing them; the source text and the
  // document link checked below would show it.
  assigned = assigned;
  EXPECT_EQ(L"own", W(assigned.m_pDtd->m_rootName));  // keeps its own DTD
  EXPECT_EQ(L"<!DOCTYPE own  []>\n<r>t</r>", Source(assigned).substr(Source(assigned).find(L"<!DOCTYPE")));
  EXPECT_EQ(&assigned, assigned.m_root.m_childList.m_list[0]->GetDocument());
}

// One break sits in each place a document keeps text: prolog, root attribute, root text and
// trailing list. The attribute uses a lone "\r", which counts as a whole break, so "1\r2" becomes
// "1\r\n2".
TEST(XmlDocumentTest, ConvertReturnCodeCoversTheWholeTree) {
  CXmlDocument doc(nullptr);
  CXmlCData text(nullptr);
  text.m_text = L"p\n";
  doc.m_prologList.PushBack(text);
  doc.m_root.SetAttValue(L"a", L"1\r2");
  doc.m_root.SetText(L"x\ny");
  doc.m_trailingList.PushBack(text);
  doc.ConvertReturnCode(L"\r\n");
  EXPECT_EQ(L"p\r\n", W(static_cast<CXmlCData*>(doc.m_prologList.m_list[0])->m_text));
  EXPECT_EQ(L"1\r\n2", W(doc.m_root.GetAttValue(L"a")));
  EXPECT_EQ(L"x\r\ny", W(doc.m_root.GetText()));
  EXPECT_EQ(L"p\r\n", W(static_cast<CXmlCData*>(doc.m_trailingList.m_list[0])->m_text));
}

TEST(XmlDocumentTest, AddErrorKeepsTheOrder) {
  CXmlDocument doc(nullptr);
  doc.AddError(CParseError::ERR_FILE_OPEN);
  doc.AddError(CParseError(CParseError::ERR_NEED_SPACE, 1, 2, zelstr::CZelStrW(L"x")));
  const CParseErrorList errors = doc.GetErrList();
  ASSERT_EQ(2, errors.GetCount());
  // An error built from a bare code gives a message without a position. With a line and column the
  // message begins with "(1,2):", and the extra text "x" does not appear in this one.
  EXPECT_EQ(L"ファイルのオープンに失敗しました。", W(errors.GetAt(0).MakeErrMsg()));
  EXPECT_EQ(L"(1,2):１つ以上の空白が必要です。", W(errors.GetAt(1).MakeErrMsg()));
}

TEST(XmlDtdTest, InternalEntities) {
  CXmlDtd dtd(nullptr);
  ExpectOutOfRange([&] { dtd.getInternalGE(L"e"); },
                   "CXmlDtd::getInternalGE() 存在しないエンティティ名を指定した");
  dtd.setInternalGE(L"e", L"one");
  dtd.setInternalGE(L"e", L"two");
  EXPECT_EQ(L"two", W(dtd.getInternalGE(L"e")));
  // Entity names are compared with their case, so "E" is unknown although "e" is set.
  ExpectOutOfRange([&] { dtd.getInternalGE(L"E"); },
                   "CXmlDtd::getInternalGE() 存在しないエンティティ名を指定した");
}

TEST(XmlDtdTest, ExternalEntitiesAreOwnedByTheDtd) {
  // Declared outside the inner block because the entities' destructors still write to it while the
  // DTD is being destroyed.
  int deleted = 0;
  {
    CXmlDtd dtd(nullptr);
    ExpectOutOfRange([&] { dtd.getExternalGE(L"e"); },
                     "CXmlDtd::getExternalGE() 存在しないエンティティ名を指定した");
    ExpectOutOfRange([&] { dtd.getExternalGEContent(L"e"); },
                     "CXmlDtd::getExternalGEContent() 存在しないエンティティ名を指定した");
    CXmlDtdExternalID id;
    id.setSystemLiteral(L"a.ent");
    CCountedEntity* first = new CCountedEntity(&deleted);
    dtd.setExternalGE(L"e", id, first);
    EXPECT_EQ(first, dtd.getExternalGEContent(L"e"));
    EXPECT_EQ(L"a.ent", W(dtd.getExternalGE(L"e").getSystemLiteral()));

    id.setPublicLiteral(L"b.ent", L"-//B//EN");
    // Setting the same name again deletes the earlier content at once, so the pointer held in
    // first is dead from here on.
    dtd.setExternalGE(L"e", id, new CCountedEntity(&deleted));
    EXPECT_EQ(1, deleted);  // the replaced content
    const CXmlDtdExternalID stored = dtd.getExternalGE(L"e");
    EXPECT_TRUE(stored.m_isPublic);
    EXPECT_EQ(L"b.ent", W(stored.getSystemLiteral()));
    EXPECT_EQ(L"-//B//EN", W(stored.m_publicLiteral));

    dtd.setExternalGE(L"null", id, nullptr);
    EXPECT_EQ(nullptr, dtd.getExternalGEContent(L"null"));
  }
  // One deletion came from the replacement and one from the DTD's own end; the entry with null
  // content adds none.
  EXPECT_EQ(2, deleted);
}

TEST(XmlDtdTest, ExternalIdKinds) {
  CXmlDtdExternalID id;
  EXPECT_FALSE(id.m_isPublic);
  id.setPublicLiteral(L"s", L"p");
  // A system literal set after a public one clears both the public flag and the public literal, so
  // nothing of the former kind remains.
  id.setSystemLiteral(L"t");
  EXPECT_FALSE(id.m_isPublic);
  EXPECT_EQ(L"t", W(id.m_systemLiteral));
  EXPECT_EQ(L"", W(id.m_publicLiteral));
}
