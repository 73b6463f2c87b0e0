/*
 * Reads an element and owns its parts. The opening tag is read once and its closing decides the
 * kind: an empty-element tag ends the work, while a start tag is followed by content and then an
 * end tag of the same name. A tag that can't be read counts as absent, whereas a refused
 * EnterElement or a missing or wrong end tag makes the read fail.
 */
#include "xml/grammar/CParseElement.h"

#include <memory>

#include "xml/grammar/CParseContent.h"
#include "xml/grammar/CParseETag.h"
#include "xml/grammar/CParseEmptyElemTag.h"
#include "xml/grammar/CParseSTag.h"
#include "xml/grammar/ParseTag.h"
#include "xml/parser/CParseCache.h"
#include "xml/parser/CParse.h"

namespace zx {

CParseElement::CParseElement(const CParseElement& other) : CAbstractExpression(other) {
  try {
    CopyMember(other);
  } catch (...) {
    // The destructor doesn't run for an object whose constructor throws, so the parts copied so
    // far are freed here.
    DeleteMember();
    throw;
  }
}

CParseElement& CParseElement::operator=(const CParseElement& other) {
  if (this != &other) {
    DeleteMember();
    CopyMember(other);
  }
  return *this;
}

CParseElement::~CParseElement() { DeleteMember(); }

void CParseElement::DeleteMember() {
  // The pointers are nulled because operator= may throw while copying afterwards, and the
  // destructor then deletes them again.
  delete m_pTag;
  m_pTag = nullptr;
  delete m_pETag;
  m_pETag = nullptr;
  delete m_pContent;
  m_pContent = nullptr;
}

void CParseElement::CopyMember(const CParseElement& other) {
  m_kind = other.m_kind;
  if (m_kind == kindEmptyElemTag) {
    // m_pTag has the base class type, so m_kind must be right for the cast to be valid.
    if (other.m_pTag) m_pTag = new CParseEmptyElemTag(*static_cast<const CParseEmptyElemTag*>(other.m_pTag));
  } else if (m_kind == kindSTag) {
    if (other.m_pTag) m_pTag = new CParseSTag(*static_cast<const CParseSTag*>(other.m_pTag));
    if (other.m_pETag) m_pETag = new CParseETag(*other.m_pETag);
    if (other.m_pContent) m_pContent = new CParseContent(*other.m_pContent);
  }
}

void CParseElement::ClearContent() {
  if (m_kind == kindSTag && m_pContent) m_pContent->Clear();
}

bool CParseElement::Interpreter(CParse& parser, int start, int& end) {
  std::unique_ptr<CParseEmptyElemTag> emptyTag(new CParseEmptyElemTag);
  // Compared after ReadTag: a start tag that added errors isn't taken over but read again by
  // CParseSTag.
  const int errorsBefore = parser.GetErrorCount();
  int tagEnd;
  const eTagClose close = ReadTag(parser, start, tagEnd, emptyTag->m_name, emptyTag->m_attList);
  if (close == tagEmpty) {
    if (!parser.EnterElement(start)) {
      end = start;
      return false;
    }
    // An empty element has no content, so it is left at once.
    parser.LeaveElement();
    m_kind = kindEmptyElemTag;
    delete m_pTag;
    m_pTag = emptyTag.release();
    end = tagEnd;
    return true;
  }

  delete m_pTag;
  m_pTag = nullptr;
  std::unique_ptr<CParseSTag> startTag(new CParseSTag);
  if (close == tagStart && parser.GetErrorCount() == errorsBefore) {
    // The tag just read was a start tag: it is taken over instead of read
    // again, which would give the same result.
    startTag->m_name = ElementNameCache().Get(emptyTag->m_name);
    startTag->m_attList.swap(emptyTag->m_attList);
  } else if (!startTag->Interpreter(parser, start, tagEnd) || tagEnd == start) {
    end = start;
    return true;
  }
  if (!parser.EnterElement(start)) {
    end = start;
    return false;
  }
  m_pTag = startTag.release();
  m_kind = kindSTag;

  delete m_pContent;
  m_pContent = nullptr;
  std::unique_ptr<CParseContent> content(new CParseContent);
  int q;
  content->Interpreter(parser, tagEnd, q);
  // Called before the end tag is checked, so the returns below need no LeaveElement of their own.
  parser.LeaveElement();
  // For "<a></a>" the content starts and stops at 3, so m_pContent stays null; the end tag then
  // runs from 3 to 7.
  if (q != tagEnd) m_pContent = content.release();

  CParseETag endTag;
  int endTagEnd = q;
  if (!endTag.Interpreter(parser, q, endTagEnd)) {
    parser.AddError(CParseError::ERR_NO_END_TAG, endTagEnd);
    end = endTagEnd;
    return false;
  }
  // An absent end tag is no failure of CParseETag but leaves its name empty, so it is reported
  // here, as a mismatch at q.
  if (!(endTag.m_name == static_cast<CParseSTag*>(m_pTag)->m_name)) {
    parser.AddError(CParseError::ERR_TAG_NAME_MISMATCH, q);
    end = q;
    return false;
  }
  end = endTagEnd;
  return true;
}

}  // namespace zx
