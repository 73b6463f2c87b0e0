/*
 * Creates the blank document that writers fill, with its declaration preset.
 */
#include "model/uUmlSaveFunction.h"

namespace TUML {

zx::CXmlDocument MakeUmlSaveDocument() {
  zx::CXmlDocument doc(nullptr);
  doc.m_version = L"1.0";
  doc.m_encoding = L"Shift_jis";
  return doc;
}

}  // namespace TUML
