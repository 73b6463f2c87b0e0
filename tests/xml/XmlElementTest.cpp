/*
 * Checks attributes and elements: conversion between attribute text and C++ values, attribute
 * order and ownership, text access, navigation, assignment and line-end conversion. Elements store
 * attributes and children as copies whose parent links lead back to them, and navigation climbs
 * those links through the child list, which is itself a node between child and element. Most tests
 * build detached elements and compare their written source; navigation and assignment use a
 * document, since there the place in the tree matters. Line-end conversion of a whole element
 * comes down to RetCodeConv on single texts, which is also tested alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "XmlTestUtil.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlEntity.h"

using xmltest::Element;
using xmltest::Source;
using xmltest::W;
using namespace zx;

namespace {

// Gives a detached attribute with an empty name, enough for the conversions; SetAtt supplies the
// name when one is stored.
CXmlAttribute Att(const wchar_t* value) {
  CXmlAttribute att(nullptr);
  att.m_value = value;
  return att;
}

}  // namespace

// The prefix picks the base: "0x1A" is 16 + 10 = 26 and "010" is octal 8. Reading skips leading
// blanks and stops at the first character that does not fit, so "12abc" gives 12 and text without
// digits gives 0. "0xFFFFFFFF" is above INT_MAX and must be held at that limit, not wrap to -1.
TEST(XmlAttributeTest, ToIntReadsLikeStrtolWithBaseZero) {
  struct {
    const wchar_t* value;
    int expected;
  } cases[] = {
      {L"0x1A", 26},
      {L"0X1a", 26},
      {L"010", 8},
      {L" -7", -7},
      {L"+5", 5},
      {L"12abc", 12},
      {L"abc", 0},
      {L"", 0},
      {L"2147483647", INT_MAX},
      // Beyond 32 bits: the nearest limit, as where long has 32 bits.
      {L"99999999999", INT_MAX},
      {L"-99999999999", INT_MIN},
      {L"0xFFFFFFFF", INT_MAX},
  };
  // The streamed difference is the index of the row, so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(c.expected, Att(c.value).ToInt()) << (&c - cases);
}

TEST(XmlAttributeTest, OtherConversions) {
  EXPECT_DOUBLE_EQ(1.5, Att(L"1.5").ToDouble());
  EXPECT_DOUBLE_EQ(-2e3, Att(L" -2E3x").ToDouble());
  EXPECT_DOUBLE_EQ(0.0, Att(L"abc").ToDouble());
  EXPECT_TRUE(Att(L"true").ToBool());
  // Just the exact text "true" counts: other case, a number or a trailing blank all read as false.
  for (const wchar_t* notTrue : {L"TRUE", L"True", L"", L"1", L"true "}) EXPECT_FALSE(Att(notTrue).ToBool());

  CXmlAttribute att(nullptr);
  struct {
    double value;
    const wchar_t* text;
  } doubles[] = {{0.5, L"0.5"},     {100000, L"100000"}, {1e6, L"1E+06"}, {1234567, L"1.23457E+06"},
                 {-0.25, L"-0.25"}, {1e-5, L"1E-05"},    {3, L"3"}};
  // Numbers are written with six significant digits and an upper-case exponent. 100000 still fits
  // as plain digits, 1e6 switches to the exponent form, and 1234567 is rounded to 1.23457E+06.
  for (const auto& d : doubles) EXPECT_EQ(d.text, W(att.FromDouble(d.value).m_value));
  EXPECT_EQ(L"-15", W(att.FromInt(-15).m_value));
  EXPECT_EQ(L"-2147483648", W(att.FromInt(INT_MIN).m_value));
  EXPECT_EQ(L"true", W(att.FromBool(true).m_value));
  EXPECT_EQ(L"false", W(att.FromBool(false).m_value));
  // Narrow text is Shift-JIS; the value keeps it as wide text and back.
  EXPECT_EQ(L"日本語", W(att.FromString("日本語").m_value));
  // Reads att itself after the call above, so the From functions must change the object they are
  // called on and not merely return a result.
  EXPECT_EQ(zelstr::CZelStr("日本語"), att.ToString());
}

// Asking for an absent attribute does not fail: the answer is a detached one with the requested
// name and an empty value. Since an empty value may also be stored, IsExistAtt is what tells the
// two apart.
TEST(XmlElementTest, MissingAttributesReadAsEmpty) {
  const CXmlElement e = Element(L"e");
  const CXmlAttribute missing = e.GetAtt(L"none");
  EXPECT_EQ(L"none", W(missing.m_name));
  EXPECT_EQ(L"", W(missing.m_value));
  EXPECT_EQ(nullptr, missing.GetParent());
  EXPECT_EQ(0, missing.ToInt());
  EXPECT_FALSE(missing.ToBool());
  EXPECT_FALSE(e.IsExistAtt(L"none"));
  EXPECT_EQ(L"", W(e.GetAttValue(L"none")));
}

TEST(XmlElementTest, SetAttNamesAndKeepsOrder) {
  CXmlElement e = Element(L"e");
  CXmlAttribute x = Att(L"1");
  x.m_name = L"x";
  // Stored under "b" although the attribute calls itself "x": the name argument wins in the stored
  // copy.
  e.SetAtt(L"b", x);
  e.SetAttValue(L"a", L"2");
  e.SetAtt(L"b", Att(L"3"));  // replaces in place
  e.SetAttValue(L"a", L"");   // an empty value still exists
  e.SetAttValue(L"c", L"4");
  EXPECT_EQ(L"<e b=\"3\" a=\"\" c=\"4\"/>", Source(e));
  EXPECT_TRUE(e.IsExistAtt(L"a"));
  EXPECT_FALSE(e.IsExistAtt(L"x"));
  EXPECT_FALSE(e.IsExistAtt(L"B"));
  EXPECT_EQ(L"x", W(x.m_name));  // the caller's attribute is untouched

  zel::CSmallVector<zelstr::CZelStrW> names;
  names.insert(names.end(), zelstr::CZelStrW(L"first"));
  e.GetAttNameList(names);
  // GetAttNameList appends to what the caller's list already holds: one earlier name plus b, a and
  // c makes four.
  ASSERT_EQ(4u, names.size());
  EXPECT_EQ(L"first", W(names[0]));
  EXPECT_EQ(L"c", W(names[3]));

  // Every stored attribute belongs to the element, however often the list grew.
  for (unsigned i = 0; i < e.m_attList.size(); ++i) EXPECT_EQ(&e, e.m_attList[i].GetParent()) << i;
  // Copying must point each attribute at the new element; links copied as they are would still
  // lead to the source.
  const CXmlElement copy(e);
  for (unsigned i = 0; i < copy.m_attList.size(); ++i) EXPECT_EQ(&copy, copy.m_attList[i].GetParent()) << i;
}

TEST(XmlElementTest, AddAttAppendsAfterTheOthersAndReadsLikeSetAttValue) {
  CXmlElement added = Element(L"e");
  CXmlElement set = Element(L"e");
  // Holds characters that need escaping. Equal sources show that both ways of adding escape alike,
  // and the read-back below shows that the stored value stays unescaped.
  const zelstr::CZelStrW value(L"a<&\"b");
  set.SetAttValue(L"k", L"1");
  added.SetAttValue(L"k", L"1");
  for (const wchar_t* name : {L"n1", L"n2", L"n3", L"n4", L"n5"}) {
    added.AddAtt(name, value);
    set.SetAttValue(name, value);
  }
  EXPECT_EQ(Source(set), Source(added));
  EXPECT_EQ(L"a<&\"b", W(added.GetAttValue(L"n5")));
  EXPECT_EQ(L"1", W(added.GetAttValue(L"k")));
  // Every attribute belongs to the element, however often the list grew.
  for (unsigned i = 0; i < added.m_attList.size(); ++i) EXPECT_EQ(&added, added.m_attList[i].GetParent()) << i;
}

TEST(XmlElementTest, GetTextJoinsTheTextsOfTheChildren) {
  CXmlElement e = Element(L"e");
  CXmlCData text(nullptr);
  text.m_text = L"a";
  e.m_childList.PushBack(text);
  e.m_childList.PushBack(Element(L"child"))->SetText(L"b");
  CXmlEntity lt(nullptr);
  lt.m_name = L"lt";
  e.m_childList.PushBack(lt);
  // The text of a child element is joined in at its place, and an entity reference contributes its
  // written form "&lt;", not the character it stands for.
  EXPECT_EQ(L"ab&lt;", W(e.GetText()));
  EXPECT_EQ(L"&lt;", W(lt.GetText()));

  // SetText drops all three former children, the element included, and leaves a single text node.
  e.SetText(L"only");
  ASSERT_EQ(1u, e.m_childList.m_list.size());
  EXPECT_EQ(xctCData, e.m_childList.m_list[0]->GetClassType());
  EXPECT_EQ(L"only", W(e.GetText()));
  e.SetText(L"");
  EXPECT_EQ(1u, e.m_childList.m_list.size());
  // An empty text still leaves a node in the list, which is why the element is written with a
  // start and an end tag instead of the short form "<e/>".
  EXPECT_EQ(L"<e></e>", Source(e));
}

TEST(XmlElementTest, Navigation) {
  CXmlDocument doc(nullptr);
  doc.m_root.SetName(L"root");
  CXmlCData text(nullptr);
  text.m_text = L"t";
  CXmlListContainer& children = doc.m_root.m_childList;
  children.PushBack(text);
  // PushBack returns the stored copy, so a1 and a2 point into the tree. The children end up as
  // text, a, b, text, a; the text nodes are there to be skipped by the element searches.
  CXmlElement* a1 = children.PushBack(Element(L"a"));
  children.PushBack(Element(L"b"));
  children.PushBack(text);
  CXmlElement* a2 = children.PushBack(Element(L"a"));

  EXPECT_EQ(nullptr, doc.m_root.GetNextElement());
  // The root's parent is the document, which is not an element, so the upward search ends with
  // null.
  EXPECT_EQ(nullptr, doc.m_root.GetParentElement());
  EXPECT_EQ(&doc.m_root, a1->GetParentElement());
  EXPECT_EQ(&doc, a1->GetDocument());
  EXPECT_EQ(a1, doc.m_root.GetFirstChildElement());
  EXPECT_EQ(a1, doc.m_root.GetFirstChildElement(L"a"));
  EXPECT_EQ(a2, a1->GetNextElement(L"a"));
  EXPECT_EQ(L"b", W(a1->GetNextElement()->m_name));
  EXPECT_EQ(a2, doc.m_root.GetFirstChildElement(L"b")->GetNextElement());
  EXPECT_EQ(nullptr, a2->GetNextElement());
  EXPECT_EQ(nullptr, doc.m_root.GetFirstChildElement(L"c"));
  EXPECT_EQ(nullptr, doc.m_root.GetFirstChildElement(L"A"));
  EXPECT_EQ(2, doc.m_root.GetElementCount(L"a"));
  EXPECT_EQ(1, doc.m_root.GetElementCount(L"b"));
  EXPECT_EQ(0, doc.m_root.GetElementCount(L"c"));

  CXmlElement onlyText = Element(L"t");
  onlyText.SetText(L"x");
  EXPECT_EQ(nullptr, onlyText.GetFirstChildElement());
  EXPECT_EQ(nullptr, onlyText.GetFirstChildElement(L"x"));

  // An element in the document's prolog list has no parent element.
  CXmlElement* prolog = doc.m_prologList.PushBack(Element(L"p"));
  EXPECT_EQ(nullptr, prolog->GetParentElement());
}

TEST(XmlElementTest, AssignmentKeepsTheTargetsPlace) {
  CXmlDocument doc(nullptr);
  CXmlElement* target = doc.m_root.m_childList.PushBack(Element(L"old"));
  target->SetText(L"old text");
  CXmlElement source = Element(L"new");
  source.SetAttValue(L"k", L"v");
  source.m_childList.PushBack(Element(L"c"));
  *target = source;
  *target = *target;
  // Assignment takes over name, attributes and children but not the source's parent, so the target
  // stays where it is in the tree even after being assigned to itself.
  EXPECT_EQ(&doc.m_root.m_childList, target->GetParent());
  EXPECT_EQ(&doc, target->GetDocument());
  EXPECT_EQ(L"<new k=\"v\"><c/></new>", Source(*target));
  EXPECT_EQ(target, target->GetFirstChildElement()->GetParentElement());
}

TEST(XmlElementTest, ConvertReturnCodeRewritesValuesAndTexts) {
  CXmlElement e = Element(L"e");
  e.SetAttValue(L"k", L"a\nb");
  e.SetText(L"x\ry\r\nz");
  e.ConvertReturnCode(L"\r\n");
  EXPECT_EQ(L"a\r\nb", W(e.GetAttValue(L"k")));
  // The "\r\n" already in the text counts as one break and must not be doubled, while the lone
  // "\r" before it grows to two characters.
  EXPECT_EQ(L"x\r\ny\r\nz", W(e.GetText()));
  e.ConvertReturnCode(L"\n");
  EXPECT_EQ(L"a\nb", W(e.GetAttValue(L"k")));
  EXPECT_EQ(L"x\ny\nz", W(e.GetText()));
  // Both the value and the text hold breaks, and the message names the attribute, so the element
  // converts its attributes before its children. FAIL ends the test if nothing is thrown.
  try {
    e.ConvertReturnCode(L"");
    FAIL();
  } catch (const std::runtime_error& err) {
    EXPECT_STREQ("CXmlAttribute::ConvertReturnCode : 改行コード変換エラー", err.what());
  }
  CXmlCData text(nullptr);
  text.m_text = L"a\nb";
  try {
    text.ConvertReturnCode(L"xy");
    FAIL();
  } catch (const std::runtime_error& err) {
    EXPECT_STREQ("CXmlCData::ConvertReturnCode : 改行コード変換エラー", err.what());
  }
  // A refused line end leaves the text as it was before the call.
  EXPECT_EQ(L"a\nb", W(text.m_text));
}

TEST(XmlElementTest, RetCodeConv) {
  struct {
    const wchar_t* retCode;
    const wchar_t* result;
  } cases[] = {{L"\r\n", L"a\r\nb\r\nc\r\nd"},
               {L"\n", L"a\nb\nc\nd"},
               {L"\r", L"a\rb\rc\rd"},
               {L"\n\r", L"a\nb\nc\nd"}};
  // The input holds one break of each kind. The last row shows that "\n\r" is accepted as a
  // request but writes a plain "\n".
  for (const auto& c : cases) {
    zelstr::CZelStrW text(L"a\rb\nc\r\nd");
    EXPECT_TRUE(CXmlBaseObject::RetCodeConv(text, c.retCode));
    EXPECT_EQ(c.result, W(text));
  }
  zelstr::CZelStrW plain(L"plain");
  EXPECT_TRUE(CXmlBaseObject::RetCodeConv(plain, L"\r\n"));
  EXPECT_EQ(L"plain", W(plain));
  zelstr::CZelStrW text(L"a\nb");
  // Refused are an empty text, other characters, a doubled "\r" and a character outside the 16-bit
  // range. RetCodeConv answers with false here, and the ConvertReturnCode functions of the nodes
  // turn such a refusal into an exception.
  for (const wchar_t* refused : {L"", L"xy", L"\r\r", L"\U0001F600"}) {
    EXPECT_FALSE(CXmlBaseObject::RetCodeConv(text, refused));
    EXPECT_EQ(L"a\nb", W(text));
  }
}
