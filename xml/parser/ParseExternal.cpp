// Reading the external DTD subset and external parsed entities that a
// document type declaration names.
#include <memory>

#include "base/file/ZelFile.h"
#include "base/log/ZelGuard.h"
#include "xml/dom/CXmlParsedEntity.h"
#include "xml/grammar/CParseExtParsedEnt.h"
#include "xml/grammar/CParseExtSubset.h"
#include "xml/parser/CParse.h"
#include "xml/parser/ExternalPath.h"

namespace zx {

// Loads an external file named by a document type declaration and runs a grammar production over
// its text. Both entry points take the same two steps: ReadExternalText resolves, opens, decodes
// and charges the file, then InterpretExternalText lends its text to the parser and demands that
// the production consume it all. An external entity ends as a node tree, the external subset only
// as success or failure.
bool CParse::ReadExternalText(const zelstr::CZelStrW& systemLiteral, zelstr::CZelStrW& text) {
  zelstr::CZelStr path;
  switch (ResolveExternalPath(systemLiteral, m_sourcePath, path)) {
    case epHttp:
      AddError(CParseError::ERR_HTTP_SYSTEM_LITERAL);
      return false;
    case epFromMemory:
      AddRefusal(systemLiteral);
      return false;
    default:
      break;
  }
  // Checked and read through one descriptor.
  zelfile::CZelFile file;
  switch (OpenExternalFile(path, m_sourcePath, file)) {
    case epReadable:
      break;
    case epOutside:
    case epNotRegular:
      AddRefusal(zelstr::CZelStrW(path));
      return false;
    default:
      AddError(CParseError::ERR_FILE_OPEN);
      return false;
  }
  const CParseError::eError error = ReadFileText(file, text);
  if (error != CParseError::ERR_NONE) {
    AddError(error);
    return false;
  }
  // Draws on the same budget as entity references in content: 5000 characters cost 5000, and a
  // second reading is charged again.
  if (!ChargeExpansion(text.Length())) {
    AddRefusal(zelstr::CZelStrW(path));
    return false;
  }
  return true;
}

bool CParse::InterpretExternalText(const zelstr::CZelStrW& text, CAbstractExpression& production) {
  // The productions that called the reader hold on to the current text.
  struct CKeptText {
    CParse& parser;
    zelstr::CZelStrW kept;
    // Runs on every exit, exceptions included, so text and depth are restored together.
    ~CKeptText() {
      parser.m_text = kept;
      --parser.m_externalDepth;
    }
  } keptText{*this, m_text};
  // Raised only once the guard exists; if copying m_text throws, there is nothing to undo.
  ++m_externalDepth;
  m_text = text;
  int end = 0;
  production.Interpreter(*this, 0, end);
  // An empty text passes, since 0 is also its full length.
  if (end == 0 && text.Length() > 0) {
    AddError(CParseError::ERR_PARSE_STOPPED);
    return false;
  }
  // What the production could not read is an error, never a silent end.
  if (end < text.Length()) {
    // With 10 characters and end at 7, position 7 is reported, counted in the external text.
    AddError(CParseError::ERR_UNEXPECTED_CHAR, end);
    return false;
  }
  return true;
}

CXmlParsedEntity* CParse::ParseExtParsedEntityForFile(const zelstr::CZelStrW& systemLiteral) {
  ZEL_GUARD_BEGIN("CParse::ParseExtParsedEntityForFile")
  zelstr::CZelStrW text;
  if (!ReadExternalText(systemLiteral, text)) return nullptr;
  std::unique_ptr<CParseExtParsedEnt> pProduction(new CParseExtParsedEnt);
  if (!InterpretExternalText(text, *pProduction)) return nullptr;
  std::unique_ptr<CXmlParsedEntity> pEntity(new CXmlParsedEntity(nullptr));
  // A null content succeeds and leaves the entity empty.
  if (!SetElementContentInfo(&pEntity->m_content, pProduction->GetContent())) return nullptr;
  // The caller owns the entity from here.
  return pEntity.release();
  ZEL_RETHROW_GUARD_END()
}

bool CParse::ParseExtSussetEntityForFile(const zelstr::CZelStrW& systemLiteral) {
  ZEL_GUARD_BEGIN("CParse::ParseExtSussetEntityForFile")
  zelstr::CZelStrW text;
  if (!ReadExternalText(systemLiteral, text)) return false;
  std::unique_ptr<CParseExtSubset> pProduction(new CParseExtSubset);
  return InterpretExternalText(text, *pProduction);
  ZEL_RETHROW_GUARD_END()
}

}  // namespace zx
