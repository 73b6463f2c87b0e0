/*
 * Runs the productions around the document type declaration on short texts and pins the result,
 * the offset where reading stopped, the errors and the values kept. A CRun has parsed once it is
 * built, and its production and parser can then be examined. A production that does not find its
 * opening mark succeeds with end 0 and no errors; one that breaks off after it fails. Errors stand
 * in the order they were recorded, with the inner production's before those of the outer one that
 * gave up on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseComment.h"
#include "xml/grammar/CParseDeclSep.h"
#include "xml/grammar/CParseDoctypedecl.h"
#include "xml/grammar/CParseExternalID.h"
#include "xml/grammar/CParsePEReference.h"
#include "xml/grammar/CParsePI.h"

using namespace zx;
using parsetest::CRun;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// Reduces the list to its kind numbers in list order, so that one comparison checks count, order
// and kinds together.
std::vector<int> Kinds(const std::list<CParseMarkupDecl>& decls) {
  std::vector<int> kinds;
  for (const CParseMarkupDecl& decl : decls) kinds.push_back(decl.m_kind);
  return kinds;
}

}  // namespace

TEST(GrammarDoctypeTest, DocumentTypeDeclarations) {
  // On a single line the column is the offset plus one. In "<!DOCTYPE root [ %p ]>" the reference
  // misses its semicolon at offset 19, hence 1:20; the declaration then reports the place where
  // that reference began, offset 17 or 1:18, and end stays there too.
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    Errors errors;
    const wchar_t* root;
  } cases[] = {
      {L"<r/>", true, 0, {}, L""},
      {L"<!DOCTYPE root>", true, 15, {}, L"root"},
      {L"<!DOCTYPE root[]>", true, 17, {}, L"root"},
      {L"<!DOCTYPE root [ ] >", true, 20, {}, L"root"},
      {L"<!DOCTYPE root [ %p; ]>", true, 23, {}, L"root"},
      {L"<!DOCTYPE>", false, 9, {"10@1:10"}, L""},
      {L"<!DOCTYPE 1a>", false, 10, {"58@1:11"}, L""},
      // A failed identifier is absent: the ">" is then missing at "SYSTEM".
      {L"<!DOCTYPE root SYSTEM'a.dtd'>", false, 15, {"10@1:22", "59@1:16"}, L""},
      {L"<!DOCTYPE root [ %p ]>", false, 17, {"22@1:20", "15@1:18"}, L""},
      {L"<!DOCTYPE root [ <!ELEMENT a EMPTY> junk ]>", false, 36, {"15@1:37"}, L""},
      {L"<!DOCTYPE root [ <!ELEMENT a EMPTY>", false, 35, {"19@1:36"}, L""},
      {L"<!DOCTYPE r [<!ELEMENT a (b|c,d)>]>", false, 13, {"41@1:30", "39@1:26", "15@1:14"}, L""},
      {L"<!DOCTYPE root\n[\n]\n>", true, 20, {}, L"root"},
      // The reader refuses the literal; the declaration fails after it.
      {L"<!DOCTYPE root SYSTEM 'http://x/a.dtd'>", false, 38, {"61"}, L""},
      // A text from memory reads no file at all.
      {L"<!DOCTYPE root PUBLIC 'p' 'a.dtd'>", false, 33, {"5"}, L""},
  };
  for (const auto& c : cases) {
    CRun<CParseDoctypedecl> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // The name is kept only when the whole declaration succeeds: the failing cases expect an empty
    // one, even where "root" had been read.
    EXPECT_EQ(c.root, W(run.production.m_rootName)) << c.text;
  }
}

TEST(GrammarDoctypeTest, InternalSubsetKeepsEachKindOfDeclaration) {
  CRun<CParseDoctypedecl> run(
      L"<!DOCTYPE r [<!ELEMENT a ANY> <!ATTLIST a b CDATA #IMPLIED>%p;<!ENTITY e 'x'>"
      L"<!NOTATION n SYSTEM 's'><?pi x?><!--c-->]>");
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(Errors{}, run.errors);
  // The numbers follow the order of the declarations in the text. The text has seven items but the
  // list six entries, because the reference %p; between the attribute list and the entity leaves
  // none.
  const std::vector<int> kinds{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(kinds, Kinds(run.production.m_markupDecls));

  // Copies are deep: every declaration is a node of its own.
  const CParseDoctypedecl copy(run.production);
  EXPECT_EQ(kinds, Kinds(copy.m_markupDecls));
  EXPECT_NE(run.production.m_markupDecls.front().m_pDecl.get(), copy.m_markupDecls.front().m_pDecl.get());
  EXPECT_EQ(L"c", W(static_cast<const CParseComment*>(copy.m_markupDecls.back().m_pDecl.get())->m_comment));
}

TEST(GrammarDoctypeTest, OnlyGeneralEntitiesReachTheParsersDtd) {
  CRun<CParseDoctypedecl> run(
      L"<!DOCTYPE r [<!ENTITY a '1'><!ENTITY a '2'><!ENTITY % p 'x'><!ELEMENT r ANY>"
      L"<!ATTLIST r v CDATA 'd'><!NOTATION n PUBLIC 'n'>]>");
  ASSERT_TRUE(run.ok);
  const CXmlDtd& dtd = *run.parser.GetDtd();
  // Just one entry from six declarations: the second "a" is ignored, and the parameter entity,
  // element, attribute list and notation are not stored as general entities.
  ASSERT_EQ(1u, dtd.m_internalGE.size());
  // The first declaration of a name holds.
  EXPECT_EQ(L"1", W(dtd.getInternalGE(L"a")));
  EXPECT_TRUE(dtd.m_externalGE.empty());
  // The root name r stays with the production and is not passed on to this DTD.
  EXPECT_EQ(L"", W(dtd.m_rootName));
}

TEST(GrammarDoctypeTest, MarkupDeclarationCopiesByItsKind) {
  CParseMarkupDecl decl;
  decl.m_kind = CParseMarkupDecl::kindPI;
  // Kind and node have to be set together, since copying goes by the kind to find the class of the
  // node.
  decl.m_pDecl.reset(new CParsePI);
  static_cast<CParsePI*>(decl.m_pDecl.get())->m_pi = L"pi";
  CParseMarkupDecl copy(decl);
  ASSERT_EQ(CParseMarkupDecl::kindPI, copy.m_kind);
  EXPECT_EQ(L"pi", W(static_cast<const CParsePI*>(copy.m_pDecl.get())->m_pi));

  // A kind that names no class copies as nothing (and is logged).
  decl.m_kind = static_cast<CParseMarkupDecl::eKind>(9);
  const CParseMarkupDecl bad(decl);
  EXPECT_EQ(CParseMarkupDecl::kindNone, bad.m_kind);
  EXPECT_EQ(nullptr, bad.m_pDecl);
  // The target still holds the PI from above, so assignment has to clear both its kind and its
  // node.
  copy = decl;
  EXPECT_EQ(CParseMarkupDecl::kindNone, copy.m_kind);
  EXPECT_EQ(nullptr, copy.m_pDecl);
}

TEST(GrammarDoctypeTest, ExternalIdentifiers) {
  // The keyword is matched by case, so "system 'a'" is absent rather than wrong. A literal ends
  // only at the quote that opened it, which lets ">" and the other quote stand inside. After
  // PUBLIC a second literal is required: "PUBLIC 'p'>" fails at offset 10 for want of white space,
  // "PUBLIC 'p' >" at offset 11 for want of the literal.
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    Errors errors;
    bool isPublic;
    const wchar_t* system;
    const wchar_t* pubid;
  } cases[] = {
      {L"SYSTEM 'a.dtd'", true, 14, {}, false, L"a.dtd", L""},
      {L"SYSTEM \"it's\"", true, 13, {}, false, L"it's", L""},
      {L"SYSTEM 'say \"hi\"'", true, 17, {}, false, L"say \"hi\"", L""},
      {L"SYSTEM 'a>b'", true, 12, {}, false, L"a>b", L""},
      {L"SYSTEM\n'a.dtd'", true, 14, {}, false, L"a.dtd", L""},
      {L"PUBLIC 'p id' 's.dtd'", true, 21, {}, true, L"s.dtd", L"p id"},
      {L"system 'a'", true, 0, {}, false, L"", L""},
      {L"PUBLIC 'p'>", false, 10, {"10@1:11"}, false, L"", L""},
      {L"PUBLIC 'p' >", false, 11, {"34@1:12"}, false, L"", L""},
      {L"PUBLIC x", false, 7, {"35@1:8"}, false, L"", L""},
      {L"PUBLIC 'p", false, 7, {"33@1:9", "35@1:8"}, false, L"", L""},
      {L"SYSTEM 'abc", false, 7, {"32@1:9", "34@1:8"}, false, L"", L""},
      {L"SYSTEM", false, 6, {"10@1:7"}, false, L"", L""},
  };
  for (const auto& c : cases) {
    CRun<CParseExternalID> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // A failed identifier leaves no partial state: the flag is false and both literals are empty
    // even after PUBLIC 'p' was read.
    EXPECT_EQ(c.isPublic, run.production.m_isPublic) << c.text;
    EXPECT_EQ(c.system, W(run.production.getSystemLiteral())) << c.text;
    EXPECT_EQ(c.pubid, W(run.production.getPublicLiteral())) << c.text;
  }
}

TEST(GrammarDoctypeTest, ExternalIdentifierOfTheDocumentModel) {
  CRun<CParseExternalID> pub(L"PUBLIC 'p' 's'");
  const CXmlDtdExternalID id = pub.production.ToDtdExternalID();
  EXPECT_TRUE(id.m_isPublic);
  EXPECT_EQ(L"s", W(id.getSystemLiteral()));
  EXPECT_EQ(L"p", W(id.m_publicLiteral));

  // The system form must leave the public literal empty in the converted identifier too.
  CRun<CParseExternalID> sys(L"SYSTEM 's'");
  EXPECT_FALSE(sys.production.ToDtdExternalID().m_isPublic);
  EXPECT_EQ(L"", W(sys.production.ToDtdExternalID().m_publicLiteral));
}

TEST(GrammarDoctypeTest, ParameterEntityReferencesAndSeparators) {
  // The error depends on what stands at the break: "%p" and "%" run into the end of the text, "%p
  // " has another character where the semicolon belongs, and "% p;" has a space where the name has
  // to begin.
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    Errors errors;
    const wchar_t* name;
  } references[] = {
      {L"%p;", true, 3, {}, L"p"},
      {L"%name.x;rest", true, 8, {}, L"name.x"},
      {L"p;", true, 0, {}, L""},
      {L"% p;", false, 1, {"23@1:2"}, L""},
      {L"%p", false, 2, {"19@1:3"}, L""},
      {L"%p ", false, 2, {"22@1:3"}, L""},
      {L"%", false, 1, {"19@1:2"}, L""},
  };
  for (const auto& c : references) {
    CRun<CParsePEReference> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    EXPECT_EQ(c.name, W(run.production.m_name)) << c.text;
  }

  // A separator is a reference or a whole run of white space, so " \n\tx" is taken up to offset 3
  // in one go.
  const struct {
    const wchar_t* text;
    int end;
    Errors errors;
    bool isReference;
  } separators[] = {
      {L"%p;", 3, {}, true},
      {L" \n\tx", 3, {}, false},
      {L"x", 0, {}, false},
      // A malformed reference counts as absent; its errors stay.
      {L"%p x", 0, {"22@1:3"}, false},
  };
  for (const auto& c : separators) {
    CRun<CParseDeclSep> run(c.text);
    // Holds for every case, the malformed one included; only end 0 shows that nothing was taken.
    EXPECT_TRUE(run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    EXPECT_EQ(c.isReference, run.production.m_isPEReference) << c.text;
  }
}
