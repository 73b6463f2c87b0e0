/*
 * Checks that a new save document carries only its version and encoding, with an unnamed,
 * childless root, and that one document's changes stay out of another.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/uUmlSaveFunction.h"
#include "xml/dom/CXmlDocument.h"

using namespace modeltest;

TEST(MakeUmlSaveDocument, DeclaredAndEmpty) {
  zx::CXmlDocument first = TUML::MakeUmlSaveDocument();
  const zx::CXmlDocument second = TUML::MakeUmlSaveDocument();
  EXPECT_TRUE(first.m_version == L"1.0");
  EXPECT_TRUE(first.m_encoding == L"Shift_jis");
  EXPECT_TRUE(first.m_root.GetName() == L"");
  EXPECT_EQ(nullptr, first.m_root.GetFirstChildElement());
  // Two documents, independent of each other.
  first.m_root.SetName(L"DgmSaveData");
  EXPECT_TRUE(second.m_root.GetName() == L"");
  TempFolder dir;
  ASSERT_TRUE(first.SaveToFile((dir / "d.xml").c_str()));
  // With no children the named root is written self-closed, after a blank line.
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<DgmSaveData/>", ReadFile(dir / "d.xml"));
}
