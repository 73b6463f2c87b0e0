#pragma once
#include "system/AnsiString.h"

namespace zelstr {
class CZelStrW;
}
namespace zx {
class CXmlDocument;
}

namespace TUML {

// What the file documents share when they write a document.
namespace DocumentWriting {

// Writes the file; when it cannot, errorText becomes
// "ファイルの書き込みに失敗しました(<file name>)", which is logged, and the answer is
// false.
bool WriteFile(const zx::CXmlDocument& doc, const AnsiString& fileName, AnsiString& errorText, const char* function);

// The whole document as text, declaration included.
zelstr::CZelStrW Source(const zx::CXmlDocument& doc);

}  // namespace DocumentWriting
}  // namespace TUML
