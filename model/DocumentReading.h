#pragma once
#include <memory>

#include "system/AnsiString.h"

namespace zelstr {
class CZelStrW;
}
namespace zx {
class CXmlDocument;
class CXmlElement;
}

namespace TUML {

class ScreenUpdaterCollection;

// What the file documents share when they read a document and when they
// announce their content to the windows.
namespace DocumentReading {

// A narrow model text as the XML library holds it, and back.
zelstr::CZelStrW Wide(const AnsiString& text);
AnsiString Narrow(const zelstr::CZelStrW& text);

// Sets errorText and throws it, for the operation's guard to report.
[[noreturn]] void Fail(AnsiString& errorText, const AnsiString& text);
// The same with the value filled into format's one "%s".
[[noreturn]] void Fail(AnsiString& errorText, const char* format, const zelstr::CZelStrW& value);

// The parser's messages go to the log from the last to the first, so that
// the error text ends as the first; then fails.
void FailOnParseErrors(const zx::CXmlDocument& doc, AnsiString& errorText, const char* function);

// Owns what the parser returned, with every line end made CR LF.
std::unique_ptr<zx::CXmlDocument> Parsed(zx::CXmlDocument* pDoc);
// The same with the line ends as read, for a reader that makes them CR LF
// (MakeCrLf) in each part as it takes it: one walk over a large document
// instead of two.
std::unique_ptr<zx::CXmlDocument> ParsedAsRead(zx::CXmlDocument* pDoc);
void MakeCrLf(zx::CXmlElement& element);
void MakeCrLfInAttributes(zx::CXmlElement& element);

// The application's updaters; without the facade or its updaters it logs
// and throws std::runtime_error with the empty text.
ScreenUpdaterCollection* RequireUpdaters(const char* function);

}  // namespace DocumentReading
}  // namespace TUML
