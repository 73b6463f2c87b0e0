// Resources built into the program, read by name as streams.
#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>

#include <vector>

#include "Classes.h"
#include "Forms.h"
#include "bridge/QtText.h"

namespace {

TEST(ResourceStream, ReadsTheNamedResourceAndRefusesAMissingOne) {
  Application->Initialize();
  // An unknown name and an empty one both throw from the constructor, so no stream comes into
  // being.
  EXPECT_THROW(TResourceStream(0, "NO_SUCH_PICTURE", RT_RCDATA), EResNotFound);
  EXPECT_THROW(TResourceStream(0, "", RT_RCDATA), EResNotFound);
  // Qt's own resources stand in for the program's.
  QDirIterator found(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
  if (!found.hasNext()) GTEST_SKIP() << "no resource built in";
  const QString path = found.next();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray expected = file.readAll();
  // The path begins with ":/", which is not part of the resource's name, so its first two
  // characters are cut off.
  TResourceStream stream(0, Vcl::ToAnsiString(path.mid(2)), RT_RCDATA);
  ASSERT_EQ(stream.GetSize(), expected.size());
  EXPECT_EQ(stream.GetPosition(), 0);
  std::vector<char> bytes(static_cast<size_t>(expected.size()));
  // Reading starts at position 0, so one call for the full size must return every byte.
  EXPECT_EQ(stream.Read(bytes.data(), static_cast<int>(bytes.size())), expected.size());
  EXPECT_EQ(QByteArray(bytes.data(), static_cast<int>(bytes.size())), expected);
}

}  // namespace
