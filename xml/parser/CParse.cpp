/*
 * Runs a whole parse, from a file or a text to a document the caller owns. The static entry points
 * each create a parser of their own and meet in ParseForBufUnguarded, which sets the current text,
 * tries the one-pass reader unless told not to, and otherwise runs the grammar and builds the
 * tree. Productions called from Interpreter come back to this object for the text, for error
 * reports and for the nesting and expansion limits. Errors gather in m_errList and are handed to
 * the document at the end.
 */
#include "xml/parser/CParse.h"

#include <cwchar>

#include "base/file/ZelFile.h"
#include "base/file/ZelPath.h"
#include "base/log/ZelGuard.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseDoctypedecl.h"
#include "xml/parser/CommonFunc.h"
#include "xml/parser/PlainDocumentReader.h"

namespace zx {

void TruncateAtNullChar(zelstr::CZelStrW& text) {
  // The search is bounded by Length, not by a terminator: five characters with a zero at index 2
  // are cut to two.
  const wchar_t* nul = std::wmemchr(text.c_str(), L'\0', static_cast<std::size_t>(text.Length()));
  if (nul) text.SetLength(static_cast<int>(nul - text.c_str()));
}

CParse::CParse() : m_pDtd(new CXmlDtd(nullptr)) {}

// Defined here, where CXmlDtd is a complete type, as deleting it through the unique_ptr requires.
// The reset frees the DTD before the other members go.
CParse::~CParse() { m_pDtd.reset(); }

CXmlDocument* CParse::ParseForFile(const zelstr::CZelStr& path) {
  try {
    ZEL_GUARD_BEGIN("CParse::ParseForFile")
    CParse parser;
    // Carries only errors met before parsing starts; otherwise the document returned is the one
    // ParseForBufUnguarded makes.
    std::unique_ptr<CXmlDocument> doc(new CXmlDocument(nullptr));
    // The one descriptor that the whole file is read through.
    zelfile::CZelFile file;
    if (!file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared)) {
      doc->AddError(CParseError(CParseError::ERR_FILE_OPEN, -1, -1, zelstr::CZelStrW(path)));
      return doc.release();
    }
    zelstr::CZelStrW text;
    const CParseError::eError error = ReadFileText(file, text);
    if (error != CParseError::ERR_NONE) {
      doc->AddError(error);
      return doc.release();
    }
    // Normalised while this is its only holder, so no copy of the whole text is made.
    NormalizeRetCode(text);
    // External files resolve against the document's folder: ".." must climb
    // from that folder, also for a document named relative to the current one.
    return parser.ParseForBufUnguarded(text, zel::GetAbsolutePath(path));
    ZEL_RETHROW_GUARD_END()
  } catch (...) {
    return nullptr;
  }
}

CXmlDocument* CParse::ParseForBuf(const zelstr::CZelStrW& text) { return ParseAlone(text, true); }

CXmlDocument* CParse::ParseForBufWithoutCr(const zelstr::CZelStrW& text) { return ParseAlone(text, true, false); }

CXmlDocument* CParse::ParseForBufByGrammar(const zelstr::CZelStrW& text) { return ParseAlone(text, false); }

CXmlDocument* CParse::ParseAlone(const zelstr::CZelStrW& text, bool plainFirst, bool mayHoldCr) {
  try {
    ZEL_GUARD_BEGIN("CParse::ParseForBuf")
    CParse parser;
    return parser.ParseForBufUnguarded(text, zelstr::CZelStr(), plainFirst, mayHoldCr);
    ZEL_RETHROW_GUARD_END()
  } catch (...) {
    return nullptr;
  }
}

// Runs on this object, whose errors and expansion count are not reset at the start; a second call
// would report the first one's errors again.
CXmlDocument* CParse::ParseForBuf(const zelstr::CZelStrW& text, const zelstr::CZelStr& path) {
  try {
    ZEL_GUARD_BEGIN("CParse::ParseForBuf")
    return ParseForBufUnguarded(text, path);
    ZEL_RETHROW_GUARD_END()
  } catch (...) {
    return nullptr;
  }
}

CXmlDocument* CParse::ParseForBufUnguarded(const zelstr::CZelStrW& text, const zelstr::CZelStr& path,
                                           bool plainFirst, bool mayHoldCr) {
  std::unique_ptr<CXmlDocument> doc(new CXmlDocument(nullptr));
  m_sourcePath = path;
  // The caller's text is const, so line ends are normalised in a holder of its own.
  zelstr::CZelStrW normalized = text;
  if (mayHoldCr) NormalizeRetCode(normalized);
  SetSource(normalized);
  // Most documents are plain: built in one pass. Anything else is read by
  // the grammar on a fresh document.
  if (plainFirst) {
    if (ReadPlainDocument(m_text, *doc)) return doc.release();
    doc.reset(new CXmlDocument(nullptr));
  }
  // Stopping short of the end is an error of its own, added after those the productions reported.
  // The tree is built only when the whole text was accepted.
  if (Interpreter() != m_text.Length()) {
    AddError(CParseError::ERR_PARSE_STOPPED);
  } else if (!MakeXmlTree(*doc)) {
    AddError(CParseError::ERR_MAKE_TREE);
  }
  // Done on success and failure alike, so a faulty text yields a document with errors, not null.
  doc->m_errList = m_errList;
  return doc.release();
}

int CParse::Interpreter() {
  int position = 0;
  int end;
  if (m_xmlDecl.Interpreter(*this, position, end)) position = end;
  if (m_miscBeforeDoctype.Interpreter(*this, position, end)) position = end;
  CParseDoctypedecl doctype;
  // An absent doctype also succeeds but leaves end at position; the second list is then skipped,
  // since the first has already read what stands there.
  if (doctype.Interpreter(*this, position, end) && end != position) {
    position = end;
    if (m_miscAfterDoctype.Interpreter(*this, position, end)) position = end;
  }
  // Gives the place where the root was expected, not the place of the fault inside it.
  if (!m_root.Interpreter(*this, position, end)) return position;
  position = end;
  if (m_miscAfterRoot.Interpreter(*this, position, end)) position = end;
  return position;
}

void CParse::AddError(CParseError::eError code) { m_errList.PushBack(CParseError(code)); }

void CParse::AddError(CParseError::eError code, int position) {
  int line, column;
  // Depths 0 and 1 have an index each, and all deeper ones share the last: depth 5 uses index 2.
  m_lineIndex[m_externalDepth < 2 ? m_externalDepth : 2].GetLineAndCol(m_text, position, line, column);
  AddError(code, line, column);
}

void CParse::AddError(CParseError::eError code, int line, int column) {
  m_errList.PushBack(CParseError(code, line, column, m_text));
}

void CParse::AddRefusal(const zelstr::CZelStrW& what) {
  m_errList.PushBack(CParseError(CParseError::ERR_UNSUPPORTED_FEATURE, -1, -1, what));
}

bool CParse::ChargeExpansion(std::int64_t amount) {
  // Added before the test, so a refused amount still counts. A total of exactly 16777216 passes;
  // one more is refused.
  m_expansion += amount;
  return m_expansion <= kMaxEntityExpansion;
}

bool CParse::EnterElement(int position) {
  // Tested before counting: with 4095 levels open one more is granted, with 4096 it is refused and
  // the count stays, so a refused caller must not call LeaveElement.
  if (m_elementDepth >= kMaxElementDepth) {
    AddError(CParseError::ERR_UNSUPPORTED_FEATURE, position);
    return false;
  }
  ++m_elementDepth;
  return true;
}

}  // namespace zx
