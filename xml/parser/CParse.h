#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/string/ZelStr.h"
#include "platform/cclib/ZelmoCCLIB.h"
#include "xml/grammar/CParseElement.h"
#include "xml/grammar/CParseMiscList.h"
#include "xml/grammar/CParseXMLDecl.h"
#include "xml/parser/CParseError.h"
#include "xml/parser/CParseErrorList.h"
#include "xml/parser/LineIndex.h"

namespace zelfile {
class CZelFile;
}

namespace zx {

class CAbstractExpression;
class CParseContent;
class CXmlDocument;
class CXmlDtd;
class CXmlElement;
class CXmlListContainer;
class CXmlParsedEntity;

// The XML reader: turns a file or a wide text into a new document, and is
// the state every grammar production reads its text from and reports its
// errors to. One object serves one parse.
class CParse {
 public:
  // Elements nest at most this deep; deeper input is refused with an error
  // instead of running the recursive productions out of stack.
  static constexpr int kMaxElementDepth = 4096;
  // General entities and external files together add at most this many
  // characters (and nodes) to one parse, so that a small document cannot
  // expand into gigabytes.
  static constexpr std::int64_t kMaxEntityExpansion = 16 * 1024 * 1024;
  // Entities expand inside entities at most this deep.
  static constexpr int kMaxEntityDepth = 64;
  // What one node made by an entity reference counts against that bound: a
  // node takes about as much memory as this many characters, so a file of
  // short references cannot build millions of nodes within the bound.
  static constexpr std::int64_t kExpansionPerNode = 16;

  CParse();
  virtual ~CParse();
  CParse(const CParse&) = delete;
  CParse& operator=(const CParse&) = delete;

  // Codes the reader serves beyond the conversion library's: it turns them
  // into one of the library's codes itself.
  static constexpr zcc::eCodeType kUtf16Be = static_cast<zcc::eCodeType>(16);
  static constexpr zcc::eCodeType kLatin1 = static_cast<zcc::eCodeType>(17);
  static constexpr zcc::eCodeType kAscii = static_cast<zcc::eCodeType>(18);

  // Examines the first bytes of the file (byte-order mark, UTF-16 and UCS-4
  // patterns, else the encoding of its XML declaration, else UTF-8). True
  // when the file could be examined; determined then tells whether type was
  // written.
  static bool CheckCodeType(const zelstr::CZelStr& path, bool& determined, zcc::eCodeType& type);

  // A new document that the caller owns; the parse succeeded exactly when
  // its error list is empty. Null only when an exception ended the parse
  // (logged).
  static CXmlDocument* ParseForFile(const zelstr::CZelStr& path);
  static CXmlDocument* ParseForBuf(const zelstr::CZelStrW& text);
  // ParseForBuf of a text known to hold no CR: the search for one to
  // normalise is saved.
  static CXmlDocument* ParseForBufWithoutCr(const zelstr::CZelStrW& text);
  // ParseForBuf without the one-pass reader of plain documents: the grammar
  // alone, which that reader must agree with.
  static CXmlDocument* ParseForBufByGrammar(const zelstr::CZelStrW& text);
  // As above on this parser (one call per parser); path is the file the
  // text came from, empty for text from memory.
  CXmlDocument* ParseForBuf(const zelstr::CZelStrW& text, const zelstr::CZelStr& path);

  // Classifies, reads and converts a whole open file to wide text, ended at
  // its first zero character: ERR_NONE, or the error that stopped it
  // (ERR_CODE_DETECT, ERR_OUT_OF_MEMORY, ERR_CODE_CONVERT). A file that
  // cannot be read throws.
  static CParseError::eError ReadFileText(zelfile::CZelFile& file, zelstr::CZelStrW& text);

  CParseErrorList GetErrList() const { return m_errList; }
  // The number of errors added so far, without copying them.
  int GetErrorCount() const { return m_errList.GetCount(); }

  // The document production over the current text from position 0; the
  // position where it stopped.
  int Interpreter();

  void AddError(CParseError::eError code);
  // At a position of the current text; the productions report this way.
  void AddError(CParseError::eError code, int position);
  void AddError(CParseError::eError code, int line, int column);

  // The current text (shared, not copied).
  zelstr::CZelStrW GetSource() const { return m_text; }
  // The same without touching the reference count: the productions read
  // the text many times per element.
  const zelstr::CZelStrW& GetSourceRef() const { return m_text; }
  // Makes text the current text as it is (no line-end normalisation). The
  // productions hold on to the current text while they run: whoever reads
  // another file's text through the same parser puts the kept text back
  // before returning to them.
  void SetSource(const zelstr::CZelStrW& text) { m_text = text; }

  // The general entities declared so far; attribute values and content
  // references expand against it.
  CXmlDtd* GetDtd() const { return m_pDtd.get(); }

  // Nesting of elements, and of the groups of content models that describe
  // them: EnterElement answers false, after adding error 5 at position, when
  // one more level would pass kMaxElementDepth; every true answer is matched
  // by one LeaveElement.
  bool EnterElement(int position);
  void LeaveElement() { --m_elementDepth; }

  // The external parsed entity named by a system literal, read and built: a
  // new entity the caller owns, or null after an error. Files are read only
  // for a document parsed from a file, and only regular files inside its
  // folder tree (see ExternalPath.h).
  CXmlParsedEntity* ParseExtParsedEntityForFile(const zelstr::CZelStrW& systemLiteral);
  // Reads the external DTD subset named by a system literal, whose
  // declarations take effect as they are read; false after an error.
  bool ParseExtSussetEntityForFile(const zelstr::CZelStrW& systemLiteral);

  // Counts what entities and external files add to the parse: false once the
  // total passes kMaxEntityExpansion.
  bool ChargeExpansion(std::int64_t amount);
  // Error 5 for an external file or an entity that the parse refuses to
  // read or expand, shown with what was refused.
  void AddRefusal(const zelstr::CZelStrW& what);

  // Entity expansion (ParseEntities.cpp). The content of a general entity
  // referenced in content: its replacement text parsed as markup into
  // entity; false after an error.
  bool ParseInternalEntity(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text, CXmlParsedEntity& entity);
  // The content of a declared external parsed entity, read at its first
  // reference; null after an error.
  const CXmlParsedEntity* ExternalEntityContent(const zelstr::CZelStrW& name);
  // An attribute value with its references expanded, the replacement texts
  // of entities recursively; false after an error at position.
  bool ExpandAttValue(const zelstr::CZelStrW& value, int position, zelstr::CZelStrW& out);
  // Parameter entities: an internal one with its replacement text, an
  // external one with its system literal. The first declaration of a name
  // holds.
  void DeclareParameterEntity(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text, bool external);
  // The replacement text of a parameter entity, an external one read from
  // its file without its text declaration; empty for an undeclared one.
  // False after an error.
  bool ParameterEntityText(const zelstr::CZelStrW& name, zelstr::CZelStrW& text);
  // Runs production over the replacement text of a parameter entity.
  bool ParseParameterEntity(const zelstr::CZelStrW& name, CAbstractExpression& production);
  // Text with its parameter-entity references replaced, recursively:
  // outside literals each by its replacement text between blanks (a
  // reference inside a literal stays), in a literal (inLiteral) by the
  // replacement text alone. False after an error.
  bool ExpandParameterEntities(const zelstr::CZelStrW& text, bool inLiteral, std::wstring& out);
  // Runs production over a text of its own (an entity's replacement text),
  // as for an external file; false after an error, also when the
  // production stopped before the text's end.
  bool InterpretEntityText(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text,
                           CAbstractExpression& production);
  // Whether the current text is the document's own (the internal subset).
  bool InDocumentText() const { return m_externalDepth == 0; }

  // Tree building: the declaration values and the root element into doc.
  bool MakeXmlTree(CXmlDocument& doc);
  // Name, attributes and content of one parsed element; the parsed content
  // is freed once it has been built.
  bool SetElementInfo(CXmlElement& element, CParseElement& parsed);
  // Appends the nodes of the content's items to pList; a null content
  // appends nothing.
  bool SetElementContentInfo(CXmlListContainer* pList, const CParseContent* pContent);

 private:
  // A text parsed from memory by a parser of its own.
  static CXmlDocument* ParseAlone(const zelstr::CZelStrW& text, bool plainFirst, bool mayHoldCr = true);
  CXmlDocument* ParseForBufUnguarded(const zelstr::CZelStrW& text, const zelstr::CZelStr& path,
                                     bool plainFirst = true, bool mayHoldCr = true);
  // Resolves, checks and reads the file of a system literal; false after
  // adding the reason.
  bool ReadExternalText(const zelstr::CZelStrW& systemLiteral, zelstr::CZelStrW& text);
  // Runs the production from position 0 of text, made the current text
  // until it returns (on every way out); false after error 7 when it
  // accepted nothing of a text that is not empty.
  bool InterpretExternalText(const zelstr::CZelStrW& text, CAbstractExpression& production);
  // Marks an entity as being expanded: false after an error when it is
  // already (recursion) or when expansions nest too deeply.
  bool OpenEntity(const zelstr::CZelStrW& name);
  bool AppendAttValue(const zelstr::CZelStrW& value, int position, std::wstring& out);

  zelstr::CZelStr m_sourcePath;
  zelstr::CZelStrW m_text;
  CParseErrorList m_errList;
  CParseXMLDecl m_xmlDecl;
  CParseMiscList m_miscBeforeDoctype;
  CParseMiscList m_miscAfterDoctype;
  CParseElement m_root;
  CParseMiscList m_miscAfterRoot;
  std::unique_ptr<CXmlDtd> m_pDtd;
  int m_elementDepth = 0;
  // Element nesting of the tree being built.
  int m_buildDepth = 0;
  std::int64_t m_expansion = 0;
  // Which text is current: 0 the document's, 1 a file it names, 2 an entity
  // file named in the external subset. Each keeps its own line index, so
  // that switching between them does not index a text again.
  int m_externalDepth = 0;
  CLineIndex m_lineIndex[3];
  std::vector<zelstr::CZelStrW> m_openEntities;
  std::map<zelstr::CZelStrW, zelstr::CZelStrW> m_internalPE;
  std::map<zelstr::CZelStrW, zelstr::CZelStrW> m_externalPE;
};

// Cuts text before its first zero character.
void TruncateAtNullChar(zelstr::CZelStrW& text);

}  // namespace zx
