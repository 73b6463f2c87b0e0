#pragma once
// The writer's text of an element and of what lies below it, for any sink
// with Append(const wchar_t* text, int length): the tree's own text buffer,
// or one that converts each run as it comes (a clipboard block's UTF-16)
// instead of holding the whole text first. The texts are the GetSource
// texts of the nodes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "xml/dom/CXmlElement.h"

namespace zx::source {

// A character a text writes as a reference.
struct TCharRef {
  wchar_t c;
  const wchar_t* ref;
};

// Attribute values: '>' and '\'' stay as they are.
inline constexpr TCharRef kAttValueRefs[] = {{L'&', L"&#38;"}, {L'"', L"&#34;"}, {L'<', L"&#60;"}, {L' ', L"&#32;"},
                                             {L'\t', L"&#9;"}, {L'\r', L"&#13;"}, {L'\n', L"&#10;"}};
// Character data.
inline constexpr TCharRef kCharDataRefs[] = {{L'&', L"&#38;"}, {L'<', L"&#60;"}, {L'>', L"&#62;"}};

// The characters of the references as bits: every one lies below '@'.
template <std::size_t N>
constexpr std::uint64_t RefMask(const TCharRef (&refs)[N]) {
  std::uint64_t mask = 0;
  for (const TCharRef& r : refs) mask |= std::uint64_t(1) << r.c;
  return mask;
}

// The reference of refs written for c, or null; most characters are
// passed at the test of the mask.
template <const auto& refs>
const wchar_t* RefOf(wchar_t c) {
  constexpr std::uint64_t kMask = RefMask(refs);
  const auto code = static_cast<std::uint32_t>(c);
  if (code >= 64 || !((kMask >> code) & 1)) return nullptr;
  for (const TCharRef& r : refs)
    if (r.c == c) return r.ref;
  return nullptr;
}

// The text with the characters that have a reference replaced by it; the
// runs between them go out in one piece each. The whole length counts, so
// a NUL unit inside the text does not end it.
template <class Sink, class Ref>
void AppendEscaped(Sink& out, const wchar_t* p, int length, Ref refOf) {
  int runStart = 0;
  for (int i = 0; i < length; ++i) {
    const wchar_t* ref = refOf(p[i]);
    if (!ref) continue;
    out.Append(p + runStart, i - runStart);
    out.Append(ref, static_cast<int>(std::char_traits<wchar_t>::length(ref)));
    runStart = i + 1;
  }
  out.Append(p + runStart, length - runStart);
}

template <class Sink>
void AppendText(Sink& out, const zelstr::CZelStrW& text) {
  out.Append(text.c_str(), text.Length());
}

// name="value" with length units of value.
template <class Sink>
void AppendAttribute(Sink& out, const zelstr::CZelStrW& name, const wchar_t* value, int length) {
  AppendText(out, name);
  out.Append(L"=\"", 2);
  AppendEscaped(out, value, length, [](wchar_t c) { return RefOf<kAttValueRefs>(c); });
  out.Append(L"\"", 1);
}

// "<" with the name and the attributes.
template <class Sink>
void AppendTagStart(const CXmlElement& element, Sink& out) {
  out.Append(L"<", 1);
  AppendText(out, element.m_name);
  for (unsigned i = 0; i < element.m_attList.size(); ++i) {
    out.Append(L" ", 1);
    // What GetAtt hands out for the name, without the copy: the first
    // attribute of that name, detached, so its value goes out with the line
    // ends it stores. The first attribute is that one itself.
    const CXmlAttribute* pAtt = i == 0 ? &element.m_attList[0] : element.FindAtt(element.m_attList[i].m_name);
    AppendAttribute(out, pAtt->m_name, pAtt->m_value.c_str(), pAtt->m_value.Length());
  }
}

template <class Sink>
void AppendEndTag(const CXmlElement& element, Sink& out) {
  out.Append(L"</", 2);
  AppendText(out, element.m_name);
  out.Append(L">", 1);
}

// A node of another kind, through its own GetSource: straight into the
// tree's buffer, through one of its own for any other sink.
inline void AppendNode(const CXmlBaseObject& node, TXmlStrBuf& buf) { node.GetSource(buf); }
template <class Sink>
void AppendNode(const CXmlBaseObject& node, Sink& out) {
  TXmlStrBuf text;
  node.GetSource(text);
  AppendText(out, text.ToString());
}

template <class Sink>
void AppendElement(const CXmlElement& element, Sink& out) {
  AppendTagStart(element, out);
  const CXmlListContainer::TNodeList& children = element.m_childList.m_list;
  if (children.size() == 0) {
    out.Append(L"/>", 2);
    return;
  }
  out.Append(L">", 1);
  for (const CXmlBaseObject* child : children) {
    if (child->GetClassType() == xctElement)
      AppendElement(static_cast<const CXmlElement&>(*child), out);
    else
      AppendNode(*child, out);
  }
  AppendEndTag(element, out);
}

}  // namespace zx::source
