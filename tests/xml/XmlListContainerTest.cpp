/*
 * Checks the child list that elements and documents use: lookup by kind, insertion, removal,
 * moving and copying. The list owns its nodes. Passing a node by reference stores a copy, passing
 * a unique_ptr hands over the very object, and in both cases the list becomes the node's parent.
 * Positions come in two forms, one over all children and one within a kind, and the lookup tests
 * convert between them. Most results are compared as the XML text of the whole list, which shows
 * order and content at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "XmlTestUtil.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlEntity.h"

using xmltest::Element;
using xmltest::ExpectOutOfRange;
using xmltest::Source;
using xmltest::W;
using namespace zx;

namespace {

// Gives a text node without a parent; the lists under test copy it and set the parent on their
// copy.
CXmlCData Text(const wchar_t* text) {
  CXmlCData node(nullptr);
  node.m_text = text;
  return node;
}

// The list written out: each child's XML text in order.
std::wstring Children(const CXmlListContainer& list) { return Source(list); }

}  // namespace

TEST(XmlListContainerTest, GetByKind) {
  CXmlListContainer empty(nullptr);
  // The message names GetIndexInAll because GetAt finds its position through it. Index 0 is
  // already out of range in an empty list, whereas a filled list without that kind, as below,
  // gives null.
  ExpectOutOfRange([&] { empty.GetAt(xctElement, 0); }, "CXmlListContainer::GetIndexInAll()");

  CXmlListContainer texts(nullptr);
  for (int i = 0; i < 3; ++i) texts.PushBack(Text(L"t"));
  EXPECT_EQ(nullptr, texts.GetAt(xctElement, 0));

  // text, element, text, element
  CXmlListContainer list(nullptr);
  list.PushBack(Text(L"a"));
  list.PushBack(Element(L"e0"));
  list.PushBack(Text(L"b"));
  CXmlElement* e1 = list.PushBack(Element(L"e1"));
  EXPECT_EQ(3, list.GetIndexInAll(xctElement, 1));
  // Index 2 lies within the four children but there are just two elements, hence -1 and no
  // exception: the range check goes by the number of children, not by the number of that kind.
  EXPECT_EQ(-1, list.GetIndexInAll(xctElement, 2));
  EXPECT_EQ(e1, list.GetAt(xctElement, 1));
  // The answer is the index of the last element at or before the position. Position 2 is the text
  // "b", and the one element up to there is e0, so the result is 0; position 0 has none before it
  // and gives -1.
  EXPECT_EQ(0, list.GetIndexInType(xctElement, 2));
  EXPECT_EQ(-1, list.GetIndexInType(xctElement, 0));
  EXPECT_EQ(1, list.GetIndexInType(xctElement, 3));
  EXPECT_EQ(2, list.GetCount(xctCData));
  EXPECT_EQ(0, list.GetCount(xctCDSect));
  EXPECT_EQ(3, list.GetIndex(e1));
  EXPECT_EQ(-1, list.GetIndex(&list));
  // The position found last is only a hint: changes of the list since then
  // still give the right answer.
  list.Erase(0);
  // Erasing the first text moves e1 from 3 to 2, so a remembered position 3 would now lie past the
  // end.
  EXPECT_EQ(2, list.GetIndex(e1));
  list.Move(2, 0);
  EXPECT_EQ(0, list.GetIndex(e1));
  EXPECT_EQ(e1, list.GetAt(xctElement, 0));
  ExpectOutOfRange([&] { list.GetIndexInAll(xctElement, 4); }, "CXmlListContainer::GetIndexInAll()");
  ExpectOutOfRange([&] { list.GetIndexInAll(xctElement, -1); }, "CXmlListContainer::GetIndexInAll()");
  ExpectOutOfRange([&] { list.GetIndexInType(xctElement, 4); }, "CXmlListContainer::GetIndexInType()");
  ExpectOutOfRange([&] { list.GetIndexInType(xctElement, -1); }, "CXmlListContainer::GetIndexInType()");
}

TEST(XmlListContainerTest, InsertStoresCopiesOwnedByTheList) {
  CXmlListContainer list(nullptr);
  const CXmlCData original = Text(L"b");
  CXmlCData* stored = list.Insert(original, 0);
  EXPECT_NE(&original, stored);
  EXPECT_EQ(&list, stored->GetParent());
  EXPECT_EQ(nullptr, original.GetParent());

  list.Insert(Text(L"a"), 0);
  list.Insert(Text(L"c"), 2);  // at the count: appends
  CXmlEntity entity(nullptr);
  entity.m_name = L"amp";
  // The list was a, b, c; the entity goes between a and b, the section to the end and the element
  // to the front, which makes six nodes.
  list.Insert(entity, 1);
  CXmlCDSect section(nullptr);
  section.m_text = L"s";
  list.PushBack(section);
  list.Insert(Element(L"e"), 0);
  EXPECT_EQ(L"<e/>a&amp;bc<![CDATA[s]]>", Children(list));

  // With six nodes, index 6 would still append; 7 is the first one refused. A failed insertion
  // must leave the count as it was.
  ExpectOutOfRange([&] { list.Insert(Text(L"x"), 7); }, "CXmlListContainer::Insert()");
  ExpectOutOfRange([&] { list.Insert(Element(L"x"), -1); }, "CXmlListContainer::Insert()");
  EXPECT_EQ(6u, list.m_list.size());
}

TEST(XmlListContainerTest, PushBackOfAnOwnedNodeKeepsThatNode) {
  CXmlElement root = Element(L"r");
  CXmlListContainer& list = root.m_childList;
  list.PushBack(Text(L"a"));
  auto element = std::make_unique<CXmlElement>(nullptr);
  element->SetName(L"e");
  element->m_childList.PushBack(Text(L"in"));
  // Taken before the move, since the unique_ptr is null afterwards. Comparing with it shows that
  // no copy was made.
  CXmlElement* const pElement = element.get();
  auto text = std::make_unique<CXmlCData>(nullptr);
  text->m_text = L"b<";
  CXmlCData* const pText = text.get();

  EXPECT_EQ(pElement, list.PushBack(std::move(element)));
  EXPECT_EQ(pText, list.PushBack(std::move(text)));
  EXPECT_EQ(L"a<e>in</e>b&#60;", Children(list));
  // Parents as a copy would have them: the node's own children follow it.
  EXPECT_EQ(&list, pElement->GetParent());
  EXPECT_EQ(&list, pText->GetParent());
  // The element's direct parent is the list; GetParentElement has to step over it to reach root.
  EXPECT_EQ(&root, pElement->GetParentElement());
  EXPECT_EQ(&pElement->m_childList, pElement->m_childList.m_list[0]->GetParent());
  EXPECT_EQ(pElement, root.GetFirstChildElement(L"e"));

  // A null node is refused and the list stays as it was.
  EXPECT_THROW(list.PushBack(std::unique_ptr<CXmlElement>()), std::invalid_argument);
  EXPECT_THROW(list.PushBack(std::unique_ptr<CXmlCData>()), std::invalid_argument);
  EXPECT_EQ(3u, list.m_list.size());
}

TEST(XmlListContainerTest, EraseDeletesAndClosesTheGap) {
  CXmlListContainer list(nullptr);
  for (const wchar_t* t : {L"a", L"b", L"c"}) list.PushBack(Text(t));
  list.Erase(1);
  EXPECT_EQ(L"ac", Children(list));
  // Two nodes remain, so index 2 is one past the end. The message comes from the vector, as Erase
  // leaves the range check to it.
  ExpectOutOfRange([&] { list.Erase(2); }, "CSmallVector out_of_range");
  ExpectOutOfRange([&] { list.Erase(-1); }, "CSmallVector out_of_range");
  EXPECT_EQ(L"ac", Children(list));
}

TEST(XmlListContainerTest, MoveKeepsTheNodes) {
  struct {
    int src, dst;
    const wchar_t* result;
  } cases[] = {{0, 2, L"BCA"}, {2, 0, L"CAB"}, {1, 1, L"ABC"}, {0, 1, L"BAC"}, {2, 1, L"ACB"}};
  for (const auto& c : cases) {
    CXmlListContainer list(nullptr);
    std::vector<CXmlCData*> nodes;
    for (const wchar_t* t : {L"A", L"B", L"C"}) nodes.push_back(list.PushBack(Text(t)));
    list.Move(c.src, c.dst);
    EXPECT_EQ(c.result, Children(list)) << c.src << "->" << c.dst;
    // Same objects, so pointers handed out stay valid.
    EXPECT_EQ(c.dst, list.GetIndex(nodes[c.src]));
  }
  CXmlListContainer list(nullptr);
  for (const wchar_t* t : {L"A", L"B", L"C"}) list.PushBack(Text(t));
  // Unlike Insert, Move does not accept the count as a target: with three nodes, 3 is refused on
  // either side.
  for (auto bad :
       {std::make_pair(3, 0), std::make_pair(0, 3), std::make_pair(-1, 0), std::make_pair(0, -1)}) {
    ExpectOutOfRange([&] { list.Move(bad.first, bad.second); }, "CXmlListContainer::Move()");
  }
  EXPECT_EQ(L"ABC", Children(list));
}

TEST(XmlListContainerTest, DeepCopyOfNestedElements) {
  CXmlElement root = Element(L"root");
  CXmlElement* child = root.m_childList.PushBack(Element(L"child"));
  child->m_childList.PushBack(Text(L"t"));
  child->SetAttValue(L"k", L"v");

  CXmlListContainer list(nullptr);
  // Stores a copy of root, so the comparison with list further down checks a tree of its own.
  list.PushBack(root);
  CXmlListContainer copy(list);
  EXPECT_EQ(nullptr, copy.GetParent());
  EXPECT_EQ(L"<root><child k=\"v\">t</child></root>", Children(copy));

  // The copy's nodes hang below the copy and share nothing with the source.
  CXmlElement* copiedRoot = static_cast<CXmlElement*>(copy.GetAt(xctElement, 0));
  EXPECT_EQ(&copy, copiedRoot->GetParent());
  CXmlElement* copiedChild = copiedRoot->GetFirstChildElement();
  EXPECT_EQ(copiedRoot, copiedChild->GetParentElement());
  EXPECT_EQ(&copiedChild->m_childList, copiedChild->m_childList.GetAt(xctCData, 0)->GetParent());
  // Changed at the deepest level, where a copy that shared child nodes would also alter the source
  // list.
  copiedChild->SetText(L"changed");
  EXPECT_EQ(L"<root><child k=\"v\">t</child></root>", Children(list));

  // Assignment replaces the children and keeps the target's parent.
  CXmlElement holder(nullptr);
  copy.m_pParent = &holder;
  // The assigned list has no parent, so a plain member-by-member assignment would lose holder
  // here.
  copy = CXmlListContainer(nullptr);
  EXPECT_EQ(0u, copy.m_list.size());
  EXPECT_EQ(&holder, copy.GetParent());
}

TEST(XmlListContainerTest, PushBackOfAListAppendsCopies) {
  CXmlListContainer list(nullptr);
  list.PushBack(Text(L"a"));
  list.PushBack(Element(L"e"));
  CXmlListContainer other(nullptr);
  other.PushBack(Text(L"x"));
  list.PushBack(other);
  EXPECT_EQ(L"a<e/>x", Children(list));
  // Index 1 among the texts is the appended x; it must belong to this list and no longer point to
  // other.
  EXPECT_EQ(&list, list.GetAt(xctCData, 1)->GetParent());
  // Appending a list to itself copies the children it held before.
  list.PushBack(list);
  EXPECT_EQ(L"a<e/>xa<e/>x", Children(list));
  // Also when its one child lives inside the list, which then moves it out.
  CXmlListContainer single(nullptr);
  single.PushBack(Element(L"s"));
  single.PushBack(single);
  EXPECT_EQ(L"<s/><s/>", Children(single));
  EXPECT_EQ(&single, single.GetAt(xctElement, 0)->GetParent());
  EXPECT_EQ(&single, single.GetAt(xctElement, 1)->GetParent());
}

TEST(XmlListContainerTest, CopyingAnUnknownKindThrowsAndKeepsEarlierCopies) {
  CXmlCData text = Text(L"a");
  CXmlDtd dtd(nullptr);
  CXmlListContainer::TNodeList src;
  // The source list just holds addresses of local objects. A DTD is a node, but not of a kind that
  // can be copied into a child list.
  src.insert(src.end(), &text);
  src.insert(src.end(), &dtd);
  CXmlListContainer list(nullptr);
  try {
    CXmlListContainer::CopyListToList(list.m_list, src, &list, false);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("CXmlListContainer::CopyListToList()", e.what());
  }
  // The copy made before the exception stays in the target and is owned by it; CopyListToList does
  // not roll back.
  EXPECT_EQ(L"a", Children(list));
}

TEST(XmlListContainerTest, DetachedNodesHaveNoDocument) {
  CXmlElement root = Element(L"r");
  CXmlCData* text = root.m_childList.PushBack(Text(L"x"));
  EXPECT_EQ(&root.m_childList, text->GetParent());
  // The search for the document climbs from text to list to root and ends there, as root has no
  // parent.
  EXPECT_EQ(nullptr, text->GetDocument());
}
