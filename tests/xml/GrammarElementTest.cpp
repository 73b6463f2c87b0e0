/*
 * Parses elements, their tags and their content, and checks the result flag, stopping offset, node
 * kinds and errors. An element is tried as an empty-element tag and as a start tag; each form
 * steps aside with end 0 if the text is the other one, and a start tag is followed by content and
 * an end tag. Content is a list of pointers to a common base, so the tests check the class type or
 * kind before they cast. The later tests cover who owns those items when content is copied or
 * cleared, and the limit on nesting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/grammar/CParseAttribute.h"
#include "xml/grammar/CParseContent.h"
#include "xml/grammar/CParseETag.h"
#include "xml/grammar/CParseElement.h"
#include "xml/grammar/CParseEmptyElemTag.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/CParseSTag.h"

using namespace zx;
using parsetest::CRun;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// Null content gives an empty list, so a table row with no items does not tell null from an empty
// list. EmptyContentIsNull checks that difference.
std::vector<int> ItemTypes(const CParseContent* pContent) {
  std::vector<int> types;
  if (pContent) {
    for (const CAbstractExpression* pItem : pContent->m_items) types.push_back(pItem->GetClassType());
  }
  return types;
}

// Each level adds 3 characters in front and 4 behind, so depth 2 gives "<a><a></a></a>" with 14
// characters.
std::wstring NestedElements(int depth) {
  std::wstring text;
  for (int i = 0; i < depth; ++i) text += L"<a>";
  for (int i = 0; i < depth; ++i) text += L"</a>";
  return text;
}

}  // namespace

// Separates two outcomes. If no tag can be read, the element is absent: ok is true, end is 0 and
// the kind is kindNone, even when errors were reported. Once the start tag has been read, a later
// problem is a real failure: ok is false, and the kind and the items read so far remain.
TEST(GrammarElementTest, Elements) {
  const struct {
    const wchar_t* text;
    bool ok;
    // On failure this is where reading stopped. For "<a>x]]>y</a>" it is 4, because character data
    // ends before "]]>" and no end tag stands there.
    int end;
    int kind;
    std::vector<int> items;  // class types of the content items
    Errors errors;
  } cases[] = {
      {L"<a/>", true, 4, CParseElement::kindEmptyElemTag, {}, {}},
      {L"<a></a>", true, 7, CParseElement::kindSTag, {}, {}},
      {L"<a >x</a >", true, 10, CParseElement::kindSTag, {pctCharData}, {}},
      {L"<a>x<b/>y<![CDATA[z]]>w<!--c--></a>", true, 35, CParseElement::kindSTag,
       {pctCharData, pctElement, pctCharData, pctCDSect, pctCharData, pctComment}, {}},
      {L"<a>&amp;<?p?>&#65;</a>", true, 22, CParseElement::kindSTag, {pctReference, pctPI, pctReference}, {}},
      {L"<a></b>", false, 3, CParseElement::kindSTag, {}, {"29@1:4"}},
      {L"<a>", false, 3, CParseElement::kindSTag, {}, {"29@1:4"}},
      {L"<a></a", false, 6, CParseElement::kindSTag, {}, {"19@1:7", "20@1:7"}},
      {L"<a></a x>", false, 7, CParseElement::kindSTag, {}, {"15@1:8", "20@1:8"}},
      {L"<a>x]]>y</a>", false, 4, CParseElement::kindSTag, {pctCharData}, {"29@1:5"}},
      {L"<a>&bad </a>", false, 3, CParseElement::kindSTag, {}, {"22@1:8", "30@1:8", "29@1:4"}},
      // A malformed start tag: the element is absent, the errors stay (read
      // once as an empty-element tag, once as a start tag).
      {L"<a b='1' b='2'/>", true, 0, CParseElement::kindNone, {}, {"17@1:15", "17@1:15"}},
      {L"<a b/>", true, 0, CParseElement::kindNone, {}, {"24@1:5", "15@1:4", "24@1:5", "15@1:4"}},
      // An attribute needs its value.
      {L"<a b=c/>", true, 0, CParseElement::kindNone, {}, {"26@1:6", "15@1:4", "26@1:6", "15@1:4"}},
      {L"<a b=>", true, 0, CParseElement::kindNone, {}, {"26@1:6", "15@1:4", "26@1:6", "15@1:4"}},
      {L"<a b='\x1'/>", true, 0, CParseElement::kindNone, {}, {"15@1:7", "26@1:7", "15@1:4", "15@1:7", "26@1:7", "15@1:4"}},
      {L"<a", true, 0, CParseElement::kindNone, {}, {"19@1:3", "19@1:3"}},
      {L"<a b='x<y'/>", true, 0, CParseElement::kindNone, {}, {"15@1:8", "26@1:8", "15@1:4", "15@1:8", "26@1:8", "15@1:4"}},
      {L"<a b='&u;'/>", true, 0, CParseElement::kindNone, {}, {"62@1:6", "26@1:6", "15@1:4", "62@1:6", "26@1:6", "15@1:4"}},
      {L"<a b='&#0;'/>", true, 0, CParseElement::kindNone, {},
       {"21@1:7", "30@1:7", "30@1:7", "26@1:7", "15@1:4", "21@1:7", "30@1:7", "30@1:7", "26@1:7", "15@1:4"}},
      {L"<a b='x/>", true, 0, CParseElement::kindNone, {}, {"25@1:7", "26@1:7", "15@1:4", "25@1:7", "26@1:7", "15@1:4"}},
      {L"text", true, 0, CParseElement::kindNone, {}, {}},
      {L"", true, 0, CParseElement::kindNone, {}, {}},
  };
  for (const auto& c : cases) {
    CRun<CParseElement> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.kind, run.production.m_kind) << c.text;
    EXPECT_EQ(c.items, ItemTypes(run.production.m_pContent)) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
  }
}

// Both spellings of an element without content give null, so callers must test the pointer before
// they use it.
TEST(GrammarElementTest, EmptyContentIsNull) {
  CRun<CParseElement> empty(L"<a/>");
  CRun<CParseElement> startEnd(L"<a></a>");
  EXPECT_EQ(nullptr, empty.production.GetContent());
  EXPECT_EQ(nullptr, startEnd.production.GetContent());
  CRun<CParseElement> withText(L"<a>x</a>");
  EXPECT_NE(nullptr, withText.production.GetContent());
}

// The attributes are deliberately not in alphabetical order, so sorting them would be noticed. The
// values cover the other kind of quote inside a value, an empty value and expanded references.
TEST(GrammarElementTest, TagNamesAndAttributesInTagOrder) {
  CRun<CParseElement> run(L"<クラス b=\"it's\" a = 'say \"hi\"' c='' d='&lt;&#65;&#x1F600;&amp;'>x</クラス>");
  ASSERT_TRUE(run.ok);
  // The tag is held through a base pointer and the kind tells its real type, so the cast below is
  // valid only after this check.
  ASSERT_EQ(CParseElement::kindSTag, run.production.m_kind);
  const CParseSTag& tag = *static_cast<const CParseSTag*>(run.production.m_pTag);
  EXPECT_EQ(L"クラス", W(tag.GetName()));
  ASSERT_EQ(4u, tag.m_attList.size());
  const wchar_t* names[] = {L"b", L"a", L"c", L"d"};
  const wchar_t* values[] = {L"it's", L"say \"hi\"", L"", L"<A\U0001F600&"};
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(names[i], W(tag.m_attList[i].GetName()));
    EXPECT_EQ(values[i], W(tag.m_attList[i].m_value.GetValue()));
  }
}

// The tab and the line feed come back as written, not turned into spaces.
TEST(GrammarElementTest, AttributeValuesKeepLineEndsAndTabs) {
  CRun<CParseEmptyElemTag> run(L"<a v='x\ty\nz'/>");
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(L"x\ty\nz", W(run.production.m_attList[0].m_value.GetValue()));
}

// Success with end 0 is what allows one form to be tried after the other on the same text. It is
// also why a malformed tag in the table above lists its errors twice.
TEST(GrammarElementTest, EachTagFormLeavesTheOtherAbsent) {
  CRun<CParseEmptyElemTag> emptyOnStart(L"<a x='1'>");
  CRun<CParseSTag> startOnEmpty(L"<a x='1'/>");
  EXPECT_TRUE(emptyOnStart.ok);
  EXPECT_EQ(0, emptyOnStart.end);
  EXPECT_TRUE(startOnEmpty.ok);
  EXPECT_EQ(0, startOnEmpty.end);
}

// "</ a>" is no end tag, so it is absent with an empty name. "</a" has begun one and fails, but
// its name stays readable.
TEST(GrammarElementTest, EndTags) {
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    const wchar_t* name;
    Errors errors;
  } cases[] = {
      {L"</a>", true, 4, L"a", {}},
      {L"</a \n>", true, 6, L"a", {}},
      {L"</ a>", true, 0, L"", {}},
      {L"</a", false, 3, L"a", {"19@1:4"}},
      {L"</a b>", false, 4, L"a", {"15@1:5"}},
  };
  for (const auto& c : cases) {
    CRun<CParseETag> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.name, W(run.production.GetName())) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
  }
}

// The run is held by pointer so that the original tree and its parser can be destroyed before the
// copy is read.
TEST(GrammarElementTest, CopiedContentIsIndependent) {
  std::unique_ptr<CRun<CParseElement>> run(new CRun<CParseElement>(L"<a>x<b><c>y</c></b>&#65;<!--k--></a>"));
  ASSERT_TRUE(run->ok);
  const CParseElement copy(run->production);
  // From here on, a node or text shared with the original would be used after it was freed.
  run.reset();
  ASSERT_NE(nullptr, copy.GetContent());
  EXPECT_EQ((std::vector<int>{pctCharData, pctElement, pctReference, pctComment}), ItemTypes(copy.GetContent()));
  // Index 1 is the element in the type list just compared, which is what makes this cast valid.
  const CParseElement& b = *static_cast<const CParseElement*>(copy.GetContent()->m_items[1]);
  EXPECT_EQ(L"b", W(static_cast<const CParseSTag*>(b.m_pTag)->GetName()));
  // Goes a second level down, because a copy that duplicated only the top items would still look
  // right above.
  const CParseElement& c = *static_cast<const CParseElement*>(b.GetContent()->m_items[0]);
  EXPECT_EQ(L"c", W(static_cast<const CParseSTag*>(c.m_pTag)->GetName()));
}

// Clearing keeps the content object and empties its list, unlike an element that had no content,
// where the pointer is null.
TEST(GrammarElementTest, ClearContentFreesTheItems) {
  CRun<CParseElement> run(L"<a>x<b/></a>");
  run.production.ClearContent();
  ASSERT_NE(nullptr, run.production.GetContent());
  EXPECT_EQ(0u, run.production.GetContent()->m_items.size());
}

TEST(GrammarElementTest, CopyingAnItemContentCannotHoldThrows) {
  zel::CSmallVector<CAbstractExpression*> src;
  CRun<CParseElement> element(L"<a/>");
  // The source list only borrows addresses of local objects, so its items must not be deleted.
  src.insert(src.end(), &element.production);
  CParseS s;
  src.insert(src.end(), &s);
  zel::CSmallVector<CAbstractExpression*> dst;
  // The element comes first and white space second, so the throw happens after one copy has been
  // made.
  EXPECT_THROW(CParseContent::CopyListToList(dst, src), std::runtime_error);
  ASSERT_EQ(1u, dst.size());  // the copy made before stays
  EXPECT_EQ(pctElement, dst[0]->GetClassType());
  // The copy belongs to the caller even after the exception, so the test has to free it.
  delete dst[0];
}

TEST(GrammarElementTest, NestingIsLimited) {
  const std::wstring deepest = NestedElements(CParse::kMaxElementDepth);
  CRun<CParseElement> allowed(deepest.c_str());
  EXPECT_TRUE(allowed.ok);
  // The whole text must be consumed, which is 7 characters for each level.
  EXPECT_EQ(static_cast<int>(deepest.size()), allowed.end);
  EXPECT_TRUE(allowed.errors.empty());

  // One level more is refused where the deepest start tag stands; the
  // enclosing elements then miss their end tags.
  const std::wstring tooDeep = NestedElements(CParse::kMaxElementDepth + 1);
  CRun<CParseElement> refused(tooDeep.c_str());
  EXPECT_FALSE(refused.ok);
  ASSERT_FALSE(refused.errors.empty());
  // Start tags take 3 columns each, so the one beyond the limit begins at column 3 *
  // kMaxElementDepth + 1.
  EXPECT_EQ("5@1:" + std::to_string(3 * CParse::kMaxElementDepth + 1), refused.errors.front());
  // The outermost element reports last, at column 4, right behind its own start tag.
  EXPECT_EQ("29@1:4", refused.errors.back());
}
