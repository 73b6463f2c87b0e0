/*
 * Feeds short declaration strings to the grammar productions of a DTD and checks the result flag,
 * the offset where reading stopped, the errors and the nodes built. A CRun parses its text on
 * construction and then exposes ok, end, errors, production and parser, so the tests only read
 * results. Errors are compared as "code@line:column" in the order reported, and that order shows
 * the nesting: the innermost production reports first and the enclosing declaration last. Offsets
 * count from 0 and columns from 1, so a failure at offset 12 reads "1:13". Entities also land in
 * the parser's DTD, which is why declaration order matters for default values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseAttlistDecl.h"
#include "xml/grammar/CParseDoctypedecl.h"
#include "xml/grammar/CParseElementDecl.h"
#include "xml/grammar/CParseEntityDecl.h"
#include "xml/grammar/CParseNotationDecl.h"

using namespace zx;
using parsetest::CRun;
using parsetest::Repeat;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// Converts to standard strings so that EXPECT_EQ can compare a whole list at once, including its
// length and order.
std::vector<std::wstring> Texts(const zel::CSmallVector<zelstr::CZelStrW>& texts) {
  std::vector<std::wstring> out;
  for (const zelstr::CZelStrW& text : texts) out.push_back(W(text));
  return out;
}

std::vector<std::wstring> Names(const zel::CSmallVector<CParseName>& names) {
  std::vector<std::wstring> out;
  for (const CParseName& name : names) out.push_back(W(name.GetName()));
  return out;
}

}  // namespace

// A row that is not an element declaration at all ("<!ELEMEN") succeeds with end 0 and no errors.
// Absence is therefore no failure, and a caller has to look at end as well as ok.
TEST(GrammarDtdDeclTest, ElementTypeDeclarations) {
  // Stands in the kind column for a production that holds no content spec.
  const int none = -1;
  const struct {
    const wchar_t* text;
    bool ok;
    // Offset just past the text read. On success it is the full length, such as 18 for "<!ELEMENT
    // a EMPTY>". When the content spec fails it falls back to 12, where that spec begins, however
    // far the attempt got.
    int end;
    Errors errors;
    int kind;
    std::vector<std::wstring> mixedNames;
  } cases[] = {
      {L"<!ELEMENT a EMPTY>", true, 18, {}, CParseContentSpec::kindEmpty, {}},
      {L"<!ELEMENT a ANY>", true, 16, {}, CParseContentSpec::kindAny, {}},
      {L"<!ELEMENT a (#PCDATA)>", true, 22, {}, CParseContentSpec::kindMixed, {}},
      {L"<!ELEMENT a (#PCDATA)*>", true, 23, {}, CParseContentSpec::kindMixed, {}},
      {L"<!ELEMENT a (#PCDATA|b|c)*>", true, 27, {}, CParseContentSpec::kindMixed, {L"b", L"c"}},
      {L"<!ELEMENT a ( #PCDATA | b )* >", true, 30, {}, CParseContentSpec::kindMixed, {L"b"}},
      {L"<!ELEMENT a (#PCDATA|)*>", true, 24, {}, CParseContentSpec::kindMixed, {L""}},
      {L"<!ELEMENT a (b,c?,(d|e)+)*>", true, 27, {}, CParseContentSpec::kindChildren, {}},
      {L"<!ELEMENT a (b)>", true, 16, {}, CParseContentSpec::kindChildren, {}},
      {L"<!ELEMENT a (b|(c,d)?|e*)+>", true, 27, {}, CParseContentSpec::kindChildren, {}},
      // Mixed content with names must end with ")*"; element content then
      // reads the same group and fails at "#".
      {L"<!ELEMENT a (#PCDATA|b)>", false, 12, {"15@1:23", "60@1:14", "60@1:14", "39@1:13"}, none, {}},
      {L"<!ELEMENT a (#PCDATA b)*>", false, 12, {"15@1:22", "60@1:14", "60@1:14", "39@1:13"}, none, {}},
      {L"<!ELEMENT a (b|c,d)>", false, 12, {"41@1:17", "39@1:13"}, none, {}},
      {L"<!ELEMENT a (b c)>", false, 12, {"41@1:16", "41@1:16", "39@1:13"}, none, {}},
      {L"<!ELEMENT a ()>", false, 12, {"60@1:14", "60@1:14", "39@1:13"}, none, {}},
      {L"<!ELEMENT a b>", false, 12, {"39@1:13"}, none, {}},
      {L"<!ELEMENT a ANYX>", false, 15, {"39@1:16"}, none, {}},
      {L"<!ELEMENTa EMPTY>", false, 9, {"10@1:10"}, none, {}},
      {L"<!ELEMENT a EMPTY", false, 17, {"39@1:18"}, none, {}},
      {L"<!ELEMENT >", false, 10, {"37@1:11"}, none, {}},
      {L"<!ELEMENT a", false, 11, {"10@1:12"}, none, {}},
      // A declaration closed where its contentspec belongs lacks it.
      {L"<!ELEMENT a >", false, 12, {"60@1:13"}, none, {}},
      {L"<!ELEMENT", false, 9, {"10@1:10"}, none, {}},
      {L"<!ELEMEN", true, 0, {}, none, {}},
  };
  for (const auto& c : cases) {
    CRun<CParseElementDecl> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // The spec is gone after a failed declaration even if it was itself readable: "<!ELEMENT a
    // EMPTY" stops at offset 17, past the keyword, and still expects no spec here.
    const CParseContentSpec* pSpec = run.production.m_pContentSpec.get();
    EXPECT_EQ(c.kind, pSpec ? pSpec->m_kind : none) << c.text;
    // Guards the dereferences below. Rows without a spec leave their mixedNames column unchecked.
    if (pSpec) {
      // For EMPTY, ANY and element content the list must stay empty, so names met while trying the
      // group as mixed content may not linger.
      EXPECT_EQ(c.mixedNames, Names(pSpec->m_mixed.m_names)) << c.text;
      EXPECT_EQ(L"a", W(run.production.m_name)) << c.text;
    }
  }
}

TEST(GrammarDtdDeclTest, ContentModelsNestWithoutRepeatingWork) {
  // Both a sequence and a choice are tried at every "("; each level must not
  // double the work and the errors of the levels inside it.
  const int depth = 40;
  // Has 12 + 40 + 1 = 53 characters: the declaration's head, the open parentheses and the
  // innermost name.
  const std::wstring open = L"<!ELEMENT a " + Repeat(L"(", depth) + L"b";
  // Makes each group a choice, "(b|c)" inside "(...|c)" and so on, so reading it as a sequence
  // cannot succeed. If each level read its inside twice, the innermost group would be read 2^40
  // times, about 10^12, and the test would not end in practical time.
  CRun<CParseElementDecl> closed((open + Repeat(L"|c)", depth) + L">").c_str());
  EXPECT_TRUE(closed.ok);
  EXPECT_EQ(Errors{}, closed.errors);

  // Unclosed: the innermost group fails twice (sequence and choice), each
  // level around it twice more, then the declaration.
  CRun<CParseElementDecl> unclosed(open.c_str());
  EXPECT_FALSE(unclosed.ok);
  // With 40 levels this is 81 errors. It is an ASSERT because front() and back() below need a list
  // that is not empty.
  ASSERT_EQ(static_cast<std::size_t>(2 * depth + 1), unclosed.errors.size());
  // The first error stands just past the end of the text, at column 54, where the innermost group
  // lacks its closing parenthesis.
  EXPECT_EQ("41@1:" + std::to_string(open.size() + 1), unclosed.errors.front());
  // The declaration reports last, at offset 12 where its content spec begins.
  EXPECT_EQ("39@1:13", unclosed.errors.back());
}

// Guards against unbounded recursion: nested groups share the limit constant that also bounds
// nested elements.
TEST(GrammarDtdDeclTest, ContentModelsNestNoDeeperThanElements) {
  // The ten extra levels make sure that the text has parentheses beyond the point of refusal.
  const int depth = CParse::kMaxElementDepth + 10;
  const std::wstring text = L"<!ELEMENT a " + Repeat(L"(", depth) + L"b" + Repeat(L")", depth) + L">";
  CParse parser;
  parser.SetSource(text.c_str());
  CParseElementDecl decl;
  int end;
  EXPECT_FALSE(decl.Interpreter(parser, 0, end));
  // Refused at the first group beyond the limit, inside the outermost one.
  const CParseErrorList errors = parser.GetErrList();
  // More than one error is required so that the first and the last checked below are different
  // entries.
  ASSERT_LT(1, errors.GetCount());
  // The outermost parenthesis is in column 13 and each further one takes one column, so this is
  // the parenthesis kMaxElementDepth + 1 places to its right.
  EXPECT_EQ("5@1:" + std::to_string(13 + CParse::kMaxElementDepth + 1), parsetest::Describe(errors.GetAt(0)));
  EXPECT_EQ("39@1:13", parsetest::Describe(errors.GetAt(errors.GetCount() - 1)));
}

// A definition that fails is dropped as a whole and reading returns to its start. In "<!ATTLIST e
// a CDATA>" the error is found at column 20, yet end is 12, where the definition "a" begins, and
// the declaration adds its own error at column 13.
TEST(GrammarDtdDeclTest, AttributeListDeclarations) {
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    Errors errors;
    // Number of definitions held afterwards, also on failure: "<!ATTLIST e a CDATA #IMPLIED" lacks
    // only its ">" and so fails with its one definition kept.
    int definitions;
  } cases[] = {
      {L"<!ATTLIST e a CDATA #IMPLIED b (x|y) 'x'>", true, 41, {}, 2},
      {L"<!ATTLIST e a IDREFS #IMPLIED>", true, 30, {}, 1},
      {L"<!ATTLIST e a NMTOKENS #REQUIRED>", true, 33, {}, 1},
      {L"<!ATTLIST e a NOTATION (gif | png) #FIXED 'gif'>", true, 48, {}, 1},
      {L"<!ATTLIST e a ( 1x | -y ) \"1x\"\n b ENTITY #IMPLIED >", true, 51, {}, 2},
      {L"<!ATTLIST e>", true, 12, {}, 0},
      {L"<!ATTLIST e a IDREFX #IMPLIED>", false, 12, {"10@1:20", "47@1:13"}, 0},
      {L"<!ATTLIST e a CDATA>", false, 12, {"10@1:20", "47@1:13"}, 0},
      {L"<!ATTLIST e a BOGUS #IMPLIED>", false, 12, {"48@1:15", "47@1:13"}, 0},
      {L"<!ATTLIST e a CDATA #FIXED >", false, 12, {"45@1:28", "49@1:21", "47@1:13"}, 0},
      {L"<!ATTLIST e a CDATA #FIXED>", false, 12, {"10@1:27", "49@1:21", "47@1:13"}, 0},
      {L"<!ATTLIST e a (x|) #IMPLIED>", false, 12, {"44@1:18", "48@1:15", "47@1:13"}, 0},
      {L"<!ATTLIST e a (x y) #IMPLIED>", false, 12, {"41@1:18", "48@1:15", "47@1:13"}, 0},
      {L"<!ATTLIST e a NOTATION gif #IMPLIED>", false, 12, {"40@1:24", "48@1:15", "47@1:13"}, 0},
      {L"<!ATTLIST e a NOTATION (g|) #IMPLIED>", false, 12, {"42@1:27", "48@1:15", "47@1:13"}, 0},
      // The value's entity was not declared before the declaration.
      {L"<!ATTLIST e a CDATA '&u;'>", false, 12, {"62@1:21", "49@1:21", "47@1:13"}, 0},
      {L"<!ATTLIST e a CDATA #IMPLIED", false, 28, {"47@1:29"}, 1},
      {L"<!ATTLIST>", false, 9, {"10@1:10"}, 0},
      {L"<!ATTLIST 1>", false, 10, {"37@1:11"}, 0},
  };
  for (const auto& c : cases) {
    CRun<CParseAttlistDecl> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    EXPECT_EQ(c.definitions, static_cast<int>(run.production.m_defs.size())) << c.text;
  }
}

// One declaration covers four kinds of type and the four kinds of default, so a mix-up between
// neighbouring definitions would show.
TEST(GrammarDtdDeclTest, AttributeDefinitionsKeepTypeAndDefault) {
  CRun<CParseAttlistDecl> run(
      L"<!ATTLIST e a CDATA #IMPLIED b (x|y) 'x' c IDREFS #REQUIRED d NOTATION (gif|png) #FIXED 'g&amp;if'>");
  ASSERT_TRUE(run.ok);
  const zel::CSmallVector<CParseAttDef>& defs = run.production.m_defs;
  // Must stop the test on a mismatch, since the indexes 0 to 3 are used below.
  ASSERT_EQ(4u, defs.size());
  EXPECT_EQ(L"e", W(run.production.m_elementName));

  EXPECT_EQ(L"a", W(defs[0].m_name));
  EXPECT_EQ(CParseAttType::kindString, defs[0].m_type.m_kind);
  EXPECT_EQ(CParseDefaultDecl::kindImplied, defs[0].m_default.m_kind);

  EXPECT_EQ(CParseAttType::kindEnumerated, defs[1].m_type.m_kind);
  // An enumerated type holds either a plain enumeration or a NOTATION list, each behind its own
  // pointer. The pointer is checked before it is followed.
  ASSERT_TRUE(defs[1].m_type.m_pEnumeratedType->m_pEnumeration);
  EXPECT_EQ((std::vector<std::wstring>{L"x", L"y"}), Texts(defs[1].m_type.m_pEnumeratedType->m_pEnumeration->m_tokens));
  EXPECT_EQ(CParseDefaultDecl::kindValue, defs[1].m_default.m_kind);
  // The quotes are not part of the value.
  EXPECT_EQ(L"x", W(defs[1].m_default.m_value));

  EXPECT_EQ(L"IDREFS", W(defs[2].m_type.m_pTokenizedType->m_keyword));
  EXPECT_EQ(CParseDefaultDecl::kindRequired, defs[2].m_default.m_kind);

  ASSERT_TRUE(defs[3].m_type.m_pEnumeratedType->m_pNotationType);
  EXPECT_EQ((std::vector<std::wstring>{L"gif", L"png"}),
            Texts(defs[3].m_type.m_pEnumeratedType->m_pNotationType->m_names));
  // The reference is already expanded in the stored default. The result "g&if" is neither "gif"
  // nor "png", so a declaration parses without its default being one of the listed names.
  EXPECT_EQ(L"g&if", W(defs[3].m_default.m_value));

  // Copies hold nodes of their own.
  const CParseAttlistDecl copy(run.production);
  // Compares the pointers themselves: equal addresses would mean that the copy and the original
  // share one node.
  EXPECT_NE(defs[1].m_type.m_pEnumeratedType.get(), copy.m_defs[1].m_type.m_pEnumeratedType.get());
  // The copied node must carry its content too, not merely be a new one.
  EXPECT_EQ(L"IDREFS", W(copy.m_defs[2].m_type.m_pTokenizedType->m_keyword));
}

// Uses a whole document type declaration because the entity and the attribute list must go through
// the same parser, which knows only the entities declared so far.
TEST(GrammarDtdDeclTest, DefaultValuesExpandEntitiesDeclaredBeforeThem) {
  CRun<CParseDoctypedecl> before(L"<!DOCTYPE r [<!ENTITY u 'v'><!ATTLIST e a CDATA '&u;'>]>");
  EXPECT_TRUE(before.ok);
  EXPECT_EQ(Errors{}, before.errors);

  CRun<CParseDoctypedecl> after(L"<!DOCTYPE r [<!ATTLIST e a CDATA '&u;'><!ENTITY u 'v'>]>");
  EXPECT_FALSE(after.ok);
  // The errors climb outwards from the value: the unknown entity and the default at column 34, the
  // definition at column 26, and the attribute list at column 14, just after "[".
  EXPECT_EQ((Errors{"62@1:34", "49@1:34", "47@1:26", "15@1:14"}), after.errors);
}

// There is no ok column because this production reports success even for malformed text. Failure
// shows as end 0 together with errors, so a caller cannot rely on the result flag alone.
TEST(GrammarDtdDeclTest, EntityDeclarations) {
  const struct {
    const wchar_t* text;
    int end;
    Errors errors;
    // The value has its quotes removed and is looked up under "a", so a row that expects a value
    // must declare an entity of that name.
    const wchar_t* recorded;  // value recorded for "a", or null
    // True where the parameter-entity form was read. Such a row has a null recorded value, as
    // parameter entities stay out of the map of general ones.
    bool parameter;
  } cases[] = {
      // Character references are replaced at once, entity references where
      // the entity is used.
      {L"<!ENTITY a 'x&#65;&lt;y'>", 25, {}, L"xA&lt;y", false},
      {L"<!ENTITY a \"&b;\">", 17, {}, L"&b;", false},
      // No parameter entity within a declaration of the internal subset.
      {L"<!ENTITY a \"&b;%p;\">", 0, {"50@1:16", "53@1:12"}, nullptr, false},
      // The predefined references are replaced one after the other, each over
      // the whole value.
      {L"<!ENTITY a '&#x3042;&amp;lt;'\n>", 31, {}, L"\x3042&amp;lt;", false},
      {L"<!ENTITY % p 'v'>", 17, {}, nullptr, true},
      {L"<!ENTITY % p SYSTEM 'p.dtd'>", 28, {}, nullptr, true},
      {L"<!ENTITY a 'abc>", 0, {"25@1:13", "53@1:12"}, nullptr, false},
      {L"<!ENTITY %p 'v'>", 0, {"10@1:11", "23@1:10"}, nullptr, false},
      {L"<!ENTITYa 'v'>", 0, {"10@1:9", "10@1:9"}, nullptr, false},
      {L"<!ENTITY 'v'>", 0, {"23@1:10"}, nullptr, false},
      {L"<!ENTITY a >", 0, {"53@1:12"}, nullptr, false},
      {L"<!ENTITY a>", 0, {"10@1:11"}, nullptr, false},
      {L"<!ENTITY a 'v'", 0, {"54@1:15"}, nullptr, false},
      // A failed parameter-entity declaration is then read as a general one.
      {L"<!ENTITY % p>", 0, {"10@1:13", "23@1:10"}, nullptr, false},
      {L"<!ENTITY % p >", 0, {"56@1:14", "23@1:10"}, nullptr, false},
      {L"<!ENTITY % p 'v' x", 0, {"54@1:18", "23@1:10"}, nullptr, false},
      {L"<!ENTITY e SYSTEM 'f' NDATA >", 0, {"52@1:29", "54@1:23"}, nullptr, false},
      {L"<!ENTITY e SYSTEM 'f' NDATA>", 0, {"54@1:23"}, nullptr, false},
      // Malformed references in a value: the reference's own errors first.
      {L"<!ENTITY a '&b'>", 0, {"22@1:15", "30@1:15", "30@1:15", "53@1:12"}, nullptr, false},
      {L"<!ENTITY a '&#xZ;'>", 0, {"21@1:16", "30@1:16", "30@1:16", "53@1:12"}, nullptr, false},
      {L"<!ENTITY a '%b'>", 0, {"22@1:15", "50@1:15", "53@1:12"}, nullptr, false},
  };
  for (const auto& c : cases) {
    CRun<CParseEntityDecl> run(c.text);
    EXPECT_TRUE(run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // The declaration has a side effect on the parser's DTD, which is checked separately from the
    // production's own nodes.
    const CXmlDtd& dtd = *run.parser.GetDtd();
    if (c.recorded) {
      ASSERT_EQ(1u, dtd.m_internalGE.size()) << c.text;
      // The DTD and the node must agree on the value, so both are compared with the same expected
      // text.
      EXPECT_EQ(c.recorded, W(dtd.getInternalGE(L"a"))) << c.text;
      ASSERT_TRUE(run.production.m_pGEDecl) << c.text;
      EXPECT_EQ(c.recorded, W(run.production.m_pGEDecl->m_def.m_pValue->getValue())) << c.text;
    } else {
      // A failed declaration must leave no trace: an entry here would let later references resolve
      // to an entity that was never properly declared.
      EXPECT_TRUE(dtd.m_internalGE.empty()) << c.text;
    }
    // Holds for the whole table, because its SYSTEM rows are either parameter entities or
    // malformed.
    EXPECT_TRUE(dtd.m_externalGE.empty()) << c.text;
    EXPECT_EQ(c.parameter, run.production.m_pPEDecl != nullptr) << c.text;
  }

  // An external entity is recorded, not read: that waits for its first
  // reference, and an unparsed one (NDATA) is never read.
  for (const wchar_t* text : {L"<!ENTITY a SYSTEM 'a.xml'>", L"<!ENTITY a PUBLIC 'p' 'http://x/a.xml'>"}) {
    CRun<CParseEntityDecl> run(text);
    // The error list has to be checked as well, since ok stays true for a malformed entity
    // declaration.
    EXPECT_TRUE(run.ok && run.errors.empty()) << text;
    ASSERT_EQ(1u, run.parser.GetDtd()->m_externalGE.size()) << text;
    EXPECT_FALSE(run.parser.GetDtd()->getExternalGEContent(L"a")) << text;
  }
  CRun<CParseEntityDecl> unparsed(L"<!ENTITY a SYSTEM 'a.gif' NDATA gif>");
  EXPECT_TRUE(unparsed.ok && unparsed.errors.empty());
  // Apart from the NDATA part this has the same form as the SYSTEM case above, which is recorded,
  // so NDATA alone keeps the entity out of the map.
  EXPECT_TRUE(unparsed.parser.GetDtd()->m_externalGE.empty());
}

// A notation may have a system identifier or only a public one. A row that succeeds expects
// exactly one of the two pointers to be set, and a row that fails expects neither.
TEST(GrammarDtdDeclTest, NotationDeclarations) {
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    Errors errors;
    // Set for PUBLIC only when a system literal follows: 'p' 's' gives an external identifier, 'p'
    // alone a public one.
    bool externalID;
    bool publicID;
  } cases[] = {
      {L"<!NOTATION gif SYSTEM 'viewer'>", true, 31, {}, true, false},
      {L"<!NOTATION n PUBLIC 'p' 's' >", true, 29, {}, true, false},
      // A public identifier alone.
      {L"<!NOTATION n PUBLIC 'p'>", true, 24, {}, false, true},
      {L"<!NOTATION n PUBLIC 'p' >", true, 25, {}, false, true},
      {L"<!NOTATION n PUBLIC>", false, 13, {"10@1:20", "10@1:20", "57@1:14"}, false, false},
      {L"<!NOTATION gif>", false, 14, {"10@1:15"}, false, false},
      {L"<!NOTATION gif >", false, 15, {"57@1:16"}, false, false},
      {L"<!NOTATION gif SYSTEM 'viewer' x", false, 31, {"54@1:32"}, false, false},
      {L"<!NOTATION 'viewer'>", false, 11, {"23@1:12"}, false, false},
  };
  for (const auto& c : cases) {
    CRun<CParseNotationDecl> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // After "SYSTEM 'viewer' x" this must be null although the identifier itself was readable, so
    // a failed declaration exposes no half-built result.
    EXPECT_EQ(c.externalID, run.production.m_pExternalID != nullptr) << c.text;
    EXPECT_EQ(c.publicID, run.production.m_pPublicID != nullptr) << c.text;
    // Notations must not end up among the general entities.
    EXPECT_TRUE(run.parser.GetDtd()->m_internalGE.empty()) << c.text;
  }
  CRun<CParseNotationDecl> pub(L"<!NOTATION n PUBLIC 'p'>");
  EXPECT_EQ(L"p", W(pub.production.m_pPublicID->m_publicLiteral));
  EXPECT_EQ(L"n", W(pub.production.m_name));
}
