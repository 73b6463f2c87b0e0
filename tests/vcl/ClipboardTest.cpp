/*
 * Puts chosen sets of MIME types on the application's clipboard through Qt and checks what
 * HasFormat makes of them: for text, for registered formats and for a number that belongs to no
 * name. A name registered again keeps its number, so both tests can ask for the same names without
 * sharing anything.
 */
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <string>
#include <vector>

#include "Clipbrd.h"
#include "Forms.h"

namespace {

// The clipboard holding exactly these MIME types.
void Offer(const std::vector<const char*>& types) {
  // The clipboard takes ownership of the object, so nothing deletes it here. It also replaces the
  // former content, so no type of an earlier case stays behind.
  auto* data = new QMimeData;
  for (const char* type : types) data->setData(QString::fromLatin1(type), QByteArray("x"));
  QGuiApplication::clipboard()->setMimeData(data);
}

TEST(Clipboard, PrivateFormatsAreNumberedOncePerNameAfterTheStandardOnes) {
  const unsigned int objects = RegisterClipboardFormat("BrantisUMLObjects");
  const unsigned int models = RegisterClipboardFormat("BrantisClassModelList");
  EXPECT_GE(objects, 0xC000u);
  EXPECT_NE(objects, models);
  EXPECT_EQ(objects, RegisterClipboardFormat("BrantisUMLObjects"));
}

TEST(Clipboard, HasFormatAnswersForTheMimeTypeOfEachFormat) {
  Application->ProcessMessages();
  const unsigned int objects = RegisterClipboardFormat("BrantisUMLObjects");
  const unsigned int models = RegisterClipboardFormat("BrantisClassModelList");
  // Registered but not offered: having a number must not make a format present.
  const unsigned int never = RegisterClipboardFormat("NeverOffered");
  const struct {
    std::vector<const char*> offered;
    bool text, objects, models;
  } cases[] = {
      {{}, false, false, false},
      {{"text/plain"}, true, false, false},
      {{"text/plain;charset=utf-8"}, true, false, false},
      {{"application/x-BrantisUMLObjects"}, false, true, false},
      {{"application/x-BrantisClassModelList", "text/plain"}, true, false, true},
      // The name alone is no MIME type of ours.
      {{"BrantisUMLObjects", "text/html"}, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offered.empty() ? "empty" : c.offered[0]);
    Offer(c.offered);
    EXPECT_EQ(c.text, Clipboard()->HasFormat(Clipbrd::CF_TEXT));
    EXPECT_EQ(c.objects, Clipboard()->HasFormat(objects));
    EXPECT_EQ(c.models, Clipboard()->HasFormat(models));
    EXPECT_FALSE(Clipboard()->HasFormat(never));
    // Just below 0xC000, the lowest number a registered format can have.
    EXPECT_FALSE(Clipboard()->HasFormat(0xBFFF));
  }
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Clipboard()->HasFormat(Clipbrd::CF_TEXT));
}

}  // namespace
