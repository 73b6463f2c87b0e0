// A metafile put on the clipboard: its bytes under "image/emf", replacing
// whatever was there, and the same picture and size when read back.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <string>

#include "Classes.h"
#include "Clipbrd.h"
#include "Forms.h"
#include "Graphics.h"

namespace {

TEST(ClipboardMetafile, AssignOffersTheFileBytesAloneAndTheyReadBackAsTheSamePicture) {
  Application->ProcessMessages();
  TMetafile metafile;
  // Not a whole number of hundredths of a millimetre wide on the device.
  metafile.SetWidth(565);
  metafile.SetHeight(30);
  {
    TMetafileCanvas canvas(&metafile, nullptr, "zelmo", "");
    canvas.Rectangle(2, 3, 20, 25);
  }
  ASSERT_FALSE(metafile.GetEmpty());
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));

  Clipboard()->Assign(&metafile);

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(QStringList{QStringLiteral("image/emf")}, data->formats());
  EXPECT_EQ(metafile.GetData(), data->data(QStringLiteral("image/emf")));
  EXPECT_FALSE(Clipboard()->HasFormat(Clipbrd::CF_TEXT));

  const QByteArray bytes = data->data(QStringLiteral("image/emf"));
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
  stream.SetPosition(0);
  TMetafile back;
  back.LoadFromStream(&stream);
  EXPECT_EQ(metafile.GetData(), back.GetData());
  EXPECT_EQ("zelmo", std::string(back.GetCreatedBy().c_str()));
  EXPECT_EQ(565, back.GetWidth());
  EXPECT_EQ(30, back.GetHeight());
  QGuiApplication::clipboard()->clear();
}

}  // namespace
