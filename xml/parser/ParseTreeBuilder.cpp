// Turning the productions of an accepted document into document nodes.
#include <cstdint>
#include <cwchar>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlParsedEntity.h"
#include "xml/grammar/CParseCDSect.h"
#include "xml/grammar/CParseCharData.h"
#include "xml/grammar/CParseContent.h"
#include "xml/grammar/CParseEmptyElemTag.h"
#include "xml/grammar/CParseReference.h"
#include "xml/grammar/CParseSTag.h"
#include "xml/parser/CParse.h"

namespace zx {

namespace {

// The children of one list, gathered and then handed to the list in one
// block, so the list grows once however many children an element has.
// Like PushBack, the list owns the nodes and is their parent.
class CChildBatch {
 public:
  explicit CChildBatch(CXmlListContainer& list) : m_list(list) {}
  CChildBatch(const CChildBatch&) = delete;
  CChildBatch& operator=(const CChildBatch&) = delete;

  template <class T>
  T* Add(T* pNode) {
    m_nodes.emplace_back(pNode);
    return pNode;
  }

  // The last child of the list as it will be, or null.
  CXmlBaseObject* Last() const {
    if (!m_nodes.empty()) return m_nodes.back().get();
    const unsigned count = m_list.m_list.size();
    return count ? m_list.m_list[count - 1] : nullptr;
  }

  // Hands the gathered nodes to the list.
  void Flush() {
    if (m_nodes.empty()) return;
    const unsigned old = m_list.m_list.size();
    m_list.m_list.resize(old + static_cast<unsigned>(m_nodes.size()), nullptr);
    for (unsigned i = 0; i < m_nodes.size(); ++i) {
      m_nodes[i]->m_pParent = &m_list;
      m_list.m_list[old + i] = m_nodes[i].release();
    }
    m_nodes.clear();
  }

 private:
  CXmlListContainer& m_list;
  std::vector<std::unique_ptr<CXmlBaseObject>> m_nodes;
};

// The replacement of a predefined entity, or null.
const wchar_t* PredefinedEntity(const zelstr::CZelStrW& name) {
  static const struct {
    const wchar_t* name;
    const wchar_t* text;
  } kEntities[] = {{L"amp", L"&"}, {L"lt", L"<"}, {L"gt", L">"}, {L"quot", L"\""}, {L"apos", L"'"}};
  for (const auto& entity : kEntities) {
    if (std::wcscmp(name.c_str(), entity.name) == 0) return entity.text;
  }
  return nullptr;
}

CXmlCData* NewCData(const zelstr::CZelStrW& text) {
  CXmlCData* pData = new CXmlCData(nullptr);
  pData->m_text = text;
  return pData;
}

// Name and attributes, in tag order, of either kind of tag. The tag reader
// refused repeated names, so the attributes are stored in one block without
// SetAtt's search for an existing one. Attribute names and values, and the
// names of start tags, came out of the name and value caches already: they
// are taken as they are instead of being looked up once more.
template <class TTag>
void SetNameAndAtts(CXmlElement& element, const TTag& tag, bool nameCached) {
  if (nameCached)
    element.m_name = tag.m_name;
  else
    element.SetName(tag.m_name);
  const unsigned count = tag.m_attList.size();
  if (count == 0) return;
  element.m_attList.resize(count, CXmlAttribute(nullptr));
  for (unsigned i = 0; i < count; ++i) {
    const CParseAttribute& parsed = tag.m_attList[i];
    CXmlAttribute& attribute = element.m_attList[i];
    attribute.m_name = parsed.m_name;
    attribute.m_value = parsed.m_value.m_value;
    attribute.m_pParent = &element;
  }
}

// Characters and nodes of a built list, and how deeply its elements nest
// below depth; the walk stops once size passes limit.
void Measure(const CXmlListContainer& list, int depth, std::int64_t limit, std::int64_t& size, int& maxDepth) {
  for (const CXmlBaseObject* pNode : list.m_list) {
    if (size > limit) return;
    size += CParse::kExpansionPerNode;
    switch (pNode->GetClassType()) {
      case xctCData:
        size += static_cast<const CXmlCData*>(pNode)->m_text.Length();
        break;
      case xctCDSect:
        size += static_cast<const CXmlCDSect*>(pNode)->m_text.Length();
        break;
      case xctElement: {
        const CXmlElement* pElement = static_cast<const CXmlElement*>(pNode);
        size += pElement->m_name.Length();
        for (const CXmlAttribute& attribute : pElement->m_attList)
          size += attribute.m_name.Length() + attribute.m_value.Length();
        if (depth + 1 > maxDepth) maxDepth = depth + 1;
        Measure(pElement->m_childList, depth + 1, limit, size, maxDepth);
        break;
      }
      default:
        break;
    }
  }
}

[[noreturn]] void InternalError(int line, const char* message) {
  zel::PutLogEntry(__FILE__, line, "CParse::SetElementContentInfo", "%s", message);
  throw std::runtime_error("CParse::SetElementInfo()");
}

// A copy of a node of an entity's content: character data, a CDATA section
// or an element, all that the builder makes.
CXmlBaseObject* CopyEntityNode(const CXmlBaseObject& node) {
  switch (node.GetClassType()) {
    case xctCData:
      return new CXmlCData(static_cast<const CXmlCData&>(node));
    case xctCDSect:
      return new CXmlCDSect(static_cast<const CXmlCDSect&>(node));
    case xctElement:
      return new CXmlElement(static_cast<const CXmlElement&>(node));
    default:
      InternalError(__LINE__, "不明なクラス");
  }
}

// Adds copies of an external entity's nodes to children, within the bounds
// of expansion and element depth (the reference stands at depth); false
// after a refusal.
bool InsertEntityCopy(CParse& parser, int depth, const CXmlParsedEntity& entity, const zelstr::CZelStrW& name,
                      CChildBatch& children) {
  std::int64_t size = 0;
  int entityDepth = 0;
  Measure(entity.m_content, 0, CParse::kMaxEntityExpansion, size, entityDepth);
  // Copies nest below the reference: the tree stays within the depth that
  // every recursive walk of it can take.
  if (depth + entityDepth > CParse::kMaxElementDepth || !parser.ChargeExpansion(size)) {
    parser.AddRefusal(zelstr::CZelStrW(L"&") + name + zelstr::CZelStrW(L";"));
    return false;
  }
  for (const CXmlBaseObject* pNode : entity.m_content.m_list) children.Add(CopyEntityNode(*pNode));
  return true;
}

// Whether a replacement text holds markup or references to parse.
bool HasMarkup(const zelstr::CZelStrW& text) {
  const wchar_t* s = text.c_str();
  return std::wcschr(s, L'<') || std::wcschr(s, L'&');
}

// Hands the nodes of an entity's content to children, each run of text
// joined into one node as an entity of plain text gives.
void MoveJoiningText(CXmlListContainer& content, CChildBatch& children) {
  CXmlCData* pText = nullptr;
  for (CXmlBaseObject*& pNode : content.m_list) {
    if (pNode->GetClassType() == xctCData && pText) {
      pText->m_text = pText->GetText() + static_cast<CXmlCData*>(pNode)->GetText();
      continue;
    }
    pText = pNode->GetClassType() == xctCData ? static_cast<CXmlCData*>(pNode) : nullptr;
    children.Add(pNode);
    pNode = nullptr;
  }
  for (CXmlBaseObject* pNode : content.m_list) delete pNode;
  content.m_list.resize(0, nullptr);
}

}  // namespace

bool CParse::MakeXmlTree(CXmlDocument& doc) {
  zelstr::CZelStrW value;
  if (m_xmlDecl.GetVersion(value)) doc.m_version = value;
  if (m_xmlDecl.GetEncording(value)) doc.m_encoding = value;
  if (m_xmlDecl.GetStandard(value)) doc.m_standalone = value;
  return SetElementInfo(doc.m_root, m_root);
}

bool CParse::SetElementInfo(CXmlElement& element, CParseElement& parsed) {
  struct CLevel {
    int& depth;
    ~CLevel() { --depth; }
  } level{++m_buildDepth};
  switch (parsed.m_kind) {
    case CParseElement::kindEmptyElemTag:
      SetNameAndAtts(element, *static_cast<const CParseEmptyElemTag*>(parsed.m_pTag), false);
      return true;
    case CParseElement::kindSTag:
      SetNameAndAtts(element, *static_cast<const CParseSTag*>(parsed.m_pTag), true);
      if (!SetElementContentInfo(&element.m_childList, parsed.GetContent())) return false;
      parsed.ClearContent();
      return true;
    default:
      AddError(CParseError::ERR_UNKNOWN_ELEMENT_TYPE);
      return false;
  }
}

bool CParse::SetElementContentInfo(CXmlListContainer* pList, const CParseContent* pContent) {
  if (!pContent) return true;
  CChildBatch children(*pList);
  const zel::CSmallVector<CAbstractExpression*>& items = pContent->m_items;
  const unsigned count = items.size();
  for (unsigned i = 0; i < count; ++i) {
    CAbstractExpression* pItem = items[i];
    switch (pItem->GetClassType()) {
      case pctCharData:
        children.Add(NewCData(static_cast<const CParseCharData*>(pItem)->m_charData));
        break;
      case pctElement: {
        CParseElement* pParsed = static_cast<CParseElement*>(pItem);
        CXmlElement* pElement = children.Add(new CXmlElement(nullptr));
        if (!SetElementInfo(*pElement, *pParsed)) {
          children.Flush();
          return false;
        }
        pParsed->ClearContent();
        break;
      }
      case pctReference: {
        const CParseReference* pReference = static_cast<const CParseReference*>(pItem);
        if (pReference->m_kind == CParseReference::kindEntityRef) {
          const zelstr::CZelStrW name = pReference->m_entityRef.m_name;
          // Each reference makes one node, charged with its characters.
          const wchar_t* predefined = PredefinedEntity(name);
          const auto internal = predefined ? m_pDtd->m_internalGE.end() : m_pDtd->m_internalGE.find(name);
          if (predefined || internal != m_pDtd->m_internalGE.end()) {
            const zelstr::CZelStrW text = predefined ? zelstr::CZelStrW(predefined) : internal->second;
            if (!ChargeExpansion(kExpansionPerNode + text.Length())) {
              children.Flush();
              AddRefusal(zelstr::CZelStrW(L"&") + name + zelstr::CZelStrW(L";"));
              return false;
            }
            if (predefined || !HasMarkup(text)) {
              children.Add(NewCData(text));
              break;
            }
            CXmlParsedEntity parsed(nullptr);
            if (!ParseInternalEntity(name, text, parsed)) {
              children.Flush();
              return false;
            }
            // Markup in the text makes nodes of its own, each counted too.
            std::int64_t size = 0;
            int entityDepth = 0;
            Measure(parsed.m_content, 0, kMaxEntityExpansion, size, entityDepth);
            if (!ChargeExpansion(size)) {
              children.Flush();
              AddRefusal(zelstr::CZelStrW(L"&") + name + zelstr::CZelStrW(L";"));
              return false;
            }
            MoveJoiningText(parsed.m_content, children);
            break;
          }
          if (m_pDtd->m_externalGE.count(name)) {
            // Every reference gets its own copies of the entity's nodes.
            const CXmlParsedEntity* pEntity = ExternalEntityContent(name);
            if (!pEntity || !InsertEntityCopy(*this, m_buildDepth, *pEntity, name, children)) {
              children.Flush();
              return false;
            }
            break;
          }
          children.Flush();
          AddError(CParseError::ERR_UNDECLARED_ENTITY);
          return false;
        }
        if (pReference->m_kind != CParseReference::kindCharRef) InternalError(__LINE__, "不明なエンティティタイプ\n");
        // A run of character references joins the text before it; the run is
        // joined first so that a long run costs one copy of that text.
        std::wstring run;
        for (;;) {
          const zelstr::CZelStrW character = pReference->m_charRef.ToStr();
          run.append(character.c_str(), static_cast<std::size_t>(character.Length()));
          if (!(i + 1 < count && items[i + 1]->GetClassType() == pctReference)) break;
          const CParseReference* pNext = static_cast<const CParseReference*>(items[i + 1]);
          if (pNext->m_kind != CParseReference::kindCharRef) break;
          pReference = pNext;
          ++i;
        }
        if (run.empty()) break;
        const zelstr::CZelStrW text(run.data(), static_cast<int>(run.size()));
        CXmlBaseObject* pLast = children.Last();
        if (pLast && pLast->GetClassType() == xctCData) {
          CXmlCData* pData = static_cast<CXmlCData*>(pLast);
          pData->m_text = pData->GetText() + text;
        } else {
          children.Add(NewCData(text));
        }
        break;
      }
      case pctCDSect: {
        CXmlCDSect* pSection = children.Add(new CXmlCDSect(nullptr));
        pSection->m_text = static_cast<const CParseCDSect*>(pItem)->m_cdata;
        break;
      }
      case pctComment:
      case pctPI:
        break;
      default:
        InternalError(__LINE__, "不明なクラス");
    }
  }
  children.Flush();
  return true;
}

}  // namespace zx
