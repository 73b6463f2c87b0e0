/*
 * Checks how the XML loader caches what it reads, by changing files behind its back. The tests
 * write a file, load it, overwrite it under the same name and load again: the root element's name
 * then tells whether the answer came from the cache or the disk. Failed loads and the lifetime of
 * loaded elements are checked through the same handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "base/string/ZelStr.h"
#include "model/XmlLoader.h"
#include "xml/dom/CXmlElement.h"

using namespace modeltest;
using Handle = TUML::XmlLoader::TElementHandle;

namespace {

std::string Doc(const std::string& root) { return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><" + root + "/>"; }

// A handle that holds no element gives "(none)", so a failed comparison prints a name and does not
// crash.
std::string RootName(const Handle& handle) {
  return handle.Get() ? std::string(zelstr::CZelStr(handle->GetName()).c_str()) : "(none)";
}

class XmlLoaderTest : public ::testing::Test {
 protected:
  AnsiString Path(const std::string& name) { return (m_Dir / name).c_str(); }
  void Write(const std::string& name, const std::string& root) { WriteFile(m_Dir / name, Doc(root)); }

  TempFolder m_Dir;
  TUML::XmlLoader m_Loader;
};

}  // namespace

TEST_F(XmlLoaderTest, EachPathIsReadOnceAndShared) {
  Write("s.xml", "Before");
  Handle first, second;
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), &first));
  Write("s.xml", "After");
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), &second));
  EXPECT_EQ("Before", RootName(second));
  // Equal pointers show that both handles share one element and that no copy was made.
  EXPECT_EQ(first.Get(), second.Get());
  first = Handle();
  EXPECT_EQ("Before", RootName(second));
}

TEST_F(XmlLoaderTest, WithoutAHandleTheCacheIsFilled) {
  Write("s.xml", "Before");
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), nullptr));
  Write("s.xml", "After");
  Handle handle;
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), &handle));
  EXPECT_EQ("Before", RootName(handle));
}

TEST_F(XmlLoaderTest, KeysAreThePathsAsGiven) {
  // The two names differ in case alone, so the test needs a file system that keeps them as two
  // files.
  Write("s.xml", "Lower");
  Write("S.xml", "Upper");
  Handle lower, upper, dotted;
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), &lower));
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("S.xml"), &upper));
  EXPECT_EQ("Lower", RootName(lower));
  EXPECT_EQ("Upper", RootName(upper));
  // Another spelling of the same file is another entry.
  Write("s.xml", "Again");
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("./s.xml"), &dotted));
  EXPECT_EQ("Again", RootName(dotted));
}

TEST_F(XmlLoaderTest, SchemaAndInitialDataCachesAreSeparate) {
  Write("s.xml", "Schema");
  Handle schema, initData;
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("s.xml"), &schema));
  Write("s.xml", "InitData");
  ASSERT_TRUE(m_Loader.LoadInitDataXmlFile(Path("s.xml"), &initData));
  EXPECT_EQ("Schema", RootName(schema));
  EXPECT_EQ("InitData", RootName(initData));
  Write("s.xml", "Later");
  // The handle still holds the element from the schema cache. The load replaces it with the entry
  // of the other cache, not with "Later" from the disk.
  ASSERT_TRUE(m_Loader.LoadInitDataXmlFile(Path("s.xml"), &schema));
  EXPECT_EQ("InitData", RootName(schema));
}

TEST_F(XmlLoaderTest, AFileThatDoesNotParseIsLoggedAndNotKept) {
  LogToTempFile log;
  // An unknown version first, then a stop: logged the other way round.
  WriteFile(m_Dir / "bad.xml", "<?xml version=\"9.0\" encoding=\"Shift_JIS\"?><Open>");
  // The handle is filled beforehand so that the failed loads can be seen to leave its element in
  // place.
  Handle handle(new zx::CXmlElement(nullptr));
  handle->SetName(L"Mine");
  EXPECT_FALSE(m_Loader.LoadXmlFile(Path("bad.xml"), &handle));
  EXPECT_EQ("Mine", RootName(handle));
  const std::string text = log.Text();
  const auto heading = text.find("XmlLoader::LoadXmlFile: XML読み込みエラー");
  const auto stopped = text.find("XmlLoader::LoadXmlFile: 途中でパースが停止しました。");
  const auto version = text.find("XmlLoader::LoadXmlFile: (1,20):サポートしないバージョン番号です。");
  ASSERT_NE(std::string::npos, heading) << text;
  ASSERT_NE(std::string::npos, stopped) << text;
  ASSERT_NE(std::string::npos, version) << text;
  // Below the heading the errors stand with the latest first: the stop at the unclosed element,
  // then the version error found before it.
  EXPECT_LT(heading, stopped);
  EXPECT_LT(stopped, version);

  EXPECT_FALSE(m_Loader.LoadInitDataXmlFile(Path("missing.xml"), &handle));
  EXPECT_EQ("Mine", RootName(handle));

  // If the failure had been cached, this load of the same path would fail again.
  Write("bad.xml", "Mended");
  ASSERT_TRUE(m_Loader.LoadXmlFile(Path("bad.xml"), &handle));
  EXPECT_EQ("Mended", RootName(handle));
}

TEST_F(XmlLoaderTest, ElementsOutliveTheLoader) {
  Write("s.xml", "Kept");
  Handle handle;
  {
    // This loader and its cache are gone at the closing brace, so the handle alone keeps the
    // element alive.
    TUML::XmlLoader loader;
    ASSERT_TRUE(loader.LoadXmlFile(Path("s.xml"), &handle));
  }
  EXPECT_EQ("Kept", RootName(handle));
}
