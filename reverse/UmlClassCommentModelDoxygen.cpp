// Doxygen's description markup turned into a class or member comment: the
// structure kept as a few HTML-like tags and as commands written the way
// they are written in a source comment.
#include "base/log/ZelDebugPrint.h"
#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"
#include "model/classes/UmlClassCommentModel.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {
namespace {

using zelstr::CZelStr;
using zelstr::CZelStrW;
using TextBuffer = CZelStringBuffer<CZelStr>;

// The whole text must be one line end: "\r\n" counts, "a\r\n" or two line ends do not.
bool IsLineEnd(const CZelStrW& text) { return text == L"\r\n" || text == L"\r" || text == L"\n"; }

void AppendText(TextBuffer& out, const CZelStrW& text) { out.Append(CZelStr(text)); }

// A command as written in a source comment: backslash, kind, tab.
void AppendCommand(TextBuffer& out, const CZelStr& kind) {
  out.Append("\\");
  out.Append(kind);
  out.Append("\t");
}

// The command, the name and a tab when there is one, and the first
// paragraph of a parameter's description.
void AppendParameterDescription(TextBuffer& out, const CZelStr& kind, const CZelStrW& name,
                                const zx::CXmlElement& description) {
  // Kind "param", name "width" and the paragraph "In pixels." give "\param", tab, "width", tab,
  // "In pixels." and a line end. That line end comes from ConvertDoxygenNode, so without a
  // paragraph there is none.
  AppendCommand(out, kind);
  if (name.Length() > 0) {
    AppendText(out, name);
    out.Append("\t");
  }
  out.Append(CUmlClassCommentModel::ConvertDoxygenNode(description.GetFirstChildElement(L"para")));
}

// One command line per paragraph; the title and anything else are dropped.
void AppendSection(TextBuffer& out, const zx::CXmlElement& section) {
  const CZelStr kind(section.GetAttValue(L"kind"));
  for (const zx::CXmlElement* child = section.GetFirstChildElement(); child; child = child->GetNextElement()) {
    if (child->GetName() != L"para") continue;
    // Repeated for each paragraph: a "return" section of two paragraphs becomes two "\return"
    // lines.
    AppendCommand(out, kind);
    out.Append(CUmlClassCommentModel::ConvertDoxygenNode(child));
  }
}

// Newer Doxygen groups a name with its description in an item ...
void AppendParameterItem(TextBuffer& out, const zx::CXmlElement& item, const CZelStr& kind) {
  CZelStrW name;
  for (const zx::CXmlElement* child = item.GetFirstChildElement(); child; child = child->GetNextElement()) {
    if (child->GetName() == L"parameternamelist") {
      // Of several names that share one description, the first is kept; a list without names
      // clears what was held.
      const zx::CXmlElement* first = child->GetFirstChildElement(L"parametername");
      name = first ? first->GetText() : CZelStrW();
    } else if (child->GetName() == L"parameterdescription") {
      AppendParameterDescription(out, kind, name, *child);
      // A name serves one description; a second one in a row is written without a name.
      name = CZelStrW();
    }
  }
}

// ... older output has them as direct children of the list.
void AppendParameters(TextBuffer& out, const zx::CXmlElement& list) {
  const CZelStr kind(list.GetAttValue(L"kind"));
  CZelStrW name;
  for (const zx::CXmlElement* child = list.GetFirstChildElement(); child; child = child->GetNextElement()) {
    if (child->GetName() == L"parametername") {
      // Held until the next description; of several names in a row the last one wins.
      name = child->GetText();
    } else if (child->GetName() == L"parameterdescription") {
      AppendParameterDescription(out, kind, name, *child);
      name = CZelStrW();
    } else if (child->GetName() == L"parameteritem") {
      AppendParameterItem(out, *child, kind);
    }
  }
}

// Works in turn with ConvertDoxygenNode: that one walks the children, this one chooses the form of
// a child element and calls back for those whose content is walked as well. The recursion follows
// the nesting of the markup.
void AppendElement(TextBuffer& out, const zx::CXmlElement& parent, const zx::CXmlElement& element) {
  const CZelStrW name = element.GetName();
  if (name == L"linebreak") {
    out.Append("<BR>");
  } else if (name == L"hruler") {
    out.Append("\r\n<HR>");
  } else if (name == L"preformatted" || name == L"verbatim") {
    out.Append("\r\n<PRE>");
    out.Append(CUmlClassCommentModel::ConvertDoxygenNode(&element));
    out.Append("</PRE>");
  } else if (name == L"programlisting") {
    out.Append("\r\n<CODE>");
    out.Append(CUmlClassCommentModel::ConvertDoxygenNode(&element));
    out.Append("</CODE>");
  } else if (name == L"orderedlist" || name == L"itemizedlist" || name == L"para") {
    // Lists add nothing themselves; their markers come from the "listitem" branch, once the walk
    // reaches the items.
    out.Append(CUmlClassCommentModel::ConvertDoxygenNode(&element));
  } else if (name == L"listitem") {
    // The marker depends on the list around the item, which is why the parent is passed in.
    out.Append(parent.GetName() == L"orderedlist" ? "-# " : "- ");
    // The item is not walked by ConvertDoxygenNode, so elements inside it get none of the tags or
    // commands made here.
    AppendText(out, element.GetText());
    out.Append("\r\n");
  } else if (name == L"simplesect") {
    AppendSection(out, element);
  } else if (name == L"parameterlist") {
    AppendParameters(out, element);
  } else {
    // Elements without a form of their own, such as "bold" or "ref", leave just their text.
    AppendText(out, element.GetText());
  }
}

}  // namespace

// Null answers false and leaves the present comment as it was; an element without children
// replaces it with an empty one and answers true.
bool CUmlClassCommentModel::LoadDoxygenDescription(const zx::CXmlElement* pDescription) {
  if (!pDescription) return false;
  TextBuffer out;
  // Visits child elements alone, so text that stands directly in the description is not taken.
  for (const zx::CXmlElement* child = pDescription->GetFirstChildElement(); child; child = child->GetNextElement()) {
    if (child->GetName() == L"para")
      out.Append(ConvertDoxygenNode(child));
    else
      AppendText(out, child->GetText());
  }
  _multiComment = out.ToString();
  // The comment goes in as an argument, since a '%' in it would be read as a conversion if it were
  // the format.
  ZelDebugPrint("%s", _multiComment.c_str());
  return true;
}

// Walks all kinds of child nodes in document order, so that text and inline elements keep their
// sequence. Null gives an empty text, which lets callers pass the result of a child search
// unchecked.
CZelStr CUmlClassCommentModel::ConvertDoxygenNode(const zx::CXmlElement* pElement) {
  TextBuffer out;
  if (!pElement) return out.ToString();
  const zx::CXmlListContainer& children = pElement->m_childList;
  for (unsigned i = 0; i < children.m_list.size(); ++i) {
    const zx::CXmlBaseObject* node = children.m_list[i];
    switch (node->GetClassType()) {
      case zx::xctCData: {
        const CZelStrW text = static_cast<const zx::CXmlTextObject*>(node)->GetText();
        // Drops the line ends that merely lay out the XML between elements; those within a longer
        // text stay.
        if (!IsLineEnd(text)) AppendText(out, text);
        break;
      }
      case zx::xctCDSect:
      case zx::xctEntity:
        // Kept whatever they hold, even a lone line end.
        AppendText(out, static_cast<const zx::CXmlTextObject*>(node)->GetText());
        break;
      case zx::xctElement:
        AppendElement(out, *pElement, *static_cast<const zx::CXmlElement*>(node));
        break;
      default: {
        zx::TXmlStrBuf source;
        // Other node kinds are written back as their XML source.
        AppendText(out, node->GetSource(source).ToString());
        break;
      }
    }
  }
  // Ends each paragraph's line, so the next command starts on a new one; the other elements add no
  // line end here.
  if (pElement->GetName() == L"para") out.Append("\r\n");
  return out.ToString();
}

}  // namespace TUML
