// Bytes as hexadecimal text and a dock site's size with its manager's
// layout in one text: the texts come from a settings file a user may have
// edited, so a bad one must change nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "SysUtils.h"
#include "tests/support/LogCapture.h"
#include "ui/docking/uZelComponentCommon.h"

namespace {

// Takes the buffer together with its size, wherever the position stands, so a zero byte in the
// middle does not end the text.
std::string HexStreamBytes(TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
}

// Writes a fixed layout and keeps what it is given to read.
class TLayoutDouble : public IDockManager {
 public:
  void SaveToStream(TStream* Stream) override { Stream->WriteBuffer(Saved.data(), static_cast<int>(Saved.size())); }
  void LoadFromStream(TStream* Stream) override {
    ++Loads;
    // Takes what lies between the position and the end, so the stream must stand at the start of
    // the layout when the manager is called; Loaded then shows exactly the bytes handed over.
    Loaded.assign(static_cast<std::size_t>(Stream->GetSize() - Stream->GetPosition()), '\0');
    if (!Loaded.empty()) Stream->ReadBuffer(Loaded.data(), static_cast<int>(Loaded.size()));
  }
  std::string Saved;
  std::string Loaded;
  // Tells a load of an empty layout from no load at all, since Loaded is empty in both cases.
  int Loads = 0;
};

TEST(HexText, BinaryToHexIsLowerCasePairs) {
  const unsigned char bytes[] = {0x00, 0x7f, 0xab, 0xff, 0x10};
  EXPECT_STREQ(TUML::BinaryToHex(bytes, 3).c_str(), "007fab");
  EXPECT_STREQ(TUML::BinaryToHex(bytes, 5).c_str(), "007fabff10");
  // A count of zero or below gives an empty text, not an error.
  EXPECT_STREQ(TUML::BinaryToHex(bytes, 0).c_str(), "");
  EXPECT_STREQ(TUML::BinaryToHex(bytes, -1).c_str(), "");
}

struct HexCase {
  const char* name;
  const char* text;
  bool refused;  // ERangeError, nothing written
  // A string rather than a char pointer, because the first case begins with a zero byte and needs
  // its length of 3 spelled out.
  std::string bytes;
};

TEST(HexText, HexToBinaryTakesWholeTextsOnly) {
  const HexCase cases[] = {
      {"upper case", "007FAB", false, std::string("\x00\x7f\xab", 3)},
      {"mixed case", "aBcD", false, "\xab\xcd"},
      {"empty", "", false, ""},
      {"odd length", "abc", true, ""},
      {"one character", "a", true, ""},
      {"digit and letter g", "4g", true, ""},
      {"two non-digits", "gg", true, ""},
      {"bad pair after good ones", "0102zz", true, ""},
      {"blank", "01 2", true, ""},
      {"sign", "+1", true, ""},
      {"prefix", "0x01", true, ""},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream;
    // Two bytes stand in the stream beforehand, so the test sees both that decoding appends and
    // that a refusal adds nothing: "0102zz" must not leave the bytes of its two good pairs behind.
    stream.WriteBuffer("AB", 2);
    if (c.refused) {
      EXPECT_THROW(TUML::HexToBinary(c.text, &stream), ERangeError);
    } else {
      EXPECT_NO_THROW(TUML::HexToBinary(c.text, &stream));
    }
    // Appended at the position; a refused text leaves the stream as it was.
    EXPECT_EQ(HexStreamBytes(stream), "AB" + c.bytes);
    // "aBcD" gives two bytes and moves the position to 4; a refused text leaves it at 2.
    EXPECT_EQ(stream.GetPosition(), 2 + static_cast<std::int64_t>(c.bytes.size()));
  }
}

TEST(HexText, RoundTripOfEveryByte) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const AnsiString hex = TUML::BinaryToHex(all.data(), static_cast<int>(all.size()));
  EXPECT_EQ(hex.Length(), 512);
  TMemoryStream stream;
  TUML::HexToBinary(hex, &stream);
  EXPECT_EQ(HexStreamBytes(stream), all);
}

TEST(HexText, NullStreamIsLoggedAndThrown) {
  testsupport::LogCapture log;
  try {
    TUML::HexToBinary("00", nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "s==NULL");
  }
  EXPECT_TRUE(log.Has("uZelComponentCommon.cpp("));
  EXPECT_TRUE(log.Has("HexToBinary: s==NULL"));
}

TEST(DockSiteInfo, WritesSizesThenTheLayout) {
  TPanel site(nullptr);
  site.SetBounds(0, 0, 1, 458);
  TLayoutDouble manager;
  manager.Saved = std::string("\x01\x00\xfe", 3);
  AnsiString text;
  TUML::WriteDockSiteInfo(&site, &manager, &text);
  // 1 and 458 are each padded with zeros to eight digits and closed by a percent sign, 18
  // characters together; the three layout bytes follow as six digits.
  EXPECT_STREQ(text.c_str(), "00000001%00000458%0100fe");
  try {
    TUML::WriteDockSiteInfo(&site, &manager, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "WriteDockSiteInfo : 引数dataがNULLです");
  }
}

TEST(DockSiteInfo, ReadsSizesAndLayoutAndNudgesTheSite) {
  TPanel site(nullptr);
  site.SetBounds(0, 0, 40, 40);
  std::vector<std::string> sizes;
  // Notes the size at each resize, so the order and number of the steps are checked and not just
  // the final size.
  site.OnResize = [&](TObject*) {
    sizes.push_back(std::to_string(site.GetWidth()) + "x" + std::to_string(site.GetHeight()));
  };
  TLayoutDouble manager;
  TUML::ReadDockSiteInfo(&site, &manager, "00000150%00000458%");
  EXPECT_EQ(manager.Loads, 1);
  EXPECT_EQ(manager.Loaded, "");
  // The width is set first, then the height. After that each goes one up, one below and back, 150,
  // 151, 149, 150 for the width, so the site ends at the size in the text.
  EXPECT_EQ(sizes, (std::vector<std::string>{"150x40", "150x458", "151x458", "149x458", "150x458", "150x459",
                                             "150x457", "150x458"}));

  TUML::ReadDockSiteInfo(&site, &manager, "00000200%00000100%0aFF");
  EXPECT_EQ(manager.Loaded, "\x0a\xff");
  EXPECT_EQ(site.GetWidth(), 200);
  EXPECT_EQ(site.GetHeight(), 100);
  // The handler refers to sizes, which is destroyed before site, so it is taken off while both
  // still live.
  site.OnResize = nullptr;
}

struct BadInfoCase {
  const char* name;
  const char* text;
  const char* error;  // "argument", "convert" or "range"
};

// The two sizes with their percent signs need 18 characters, so 17 are refused before any number
// is read. The last two cases have good sizes and a bad layout: the layout must be decoded before
// the site is resized, or the 40 by 30 checked below would be lost.
TEST(DockSiteInfo, BadTextLeavesTheSiteAlone) {
  const BadInfoCase cases[] = {
      {"empty", "", "argument"},
      {"seventeen characters", "00000150%00000458", "argument"},
      {"width not a number", "0000x15z%00000458%", "convert"},
      {"height not a number", "00000150%0000045?%", "convert"},
      {"negative sign inside", "000-0150%00000458%", "convert"},
      {"odd hex", "00000150%00000458%abc", "range"},
      {"bad hex digit", "00000150%00000458%0g", "range"},
  };
  for (const BadInfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPanel site(nullptr);
    site.SetBounds(0, 0, 40, 30);
    TLayoutDouble manager;
    // A string, so that the handlers compare texts and not two addresses.
    const std::string error = c.error;
    try {
      TUML::ReadDockSiteInfo(&site, &manager, c.text);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(error, "argument");
      EXPECT_STREQ(e.what(), "引数dataの内容が不正です");
    } catch (const EConvertError&) {
      EXPECT_EQ(error, "convert");
    } catch (const ERangeError&) {
      EXPECT_EQ(error, "range");
    }
    EXPECT_EQ(site.GetWidth(), 40);
    EXPECT_EQ(site.GetHeight(), 30);
    EXPECT_EQ(manager.Loads, 0);
  }
}

}  // namespace
