#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <stdexcept>
#include <string>
#include <vector>

#include "Clipbrd.h"
#include "Forms.h"

namespace {

using Clipbrd::HGLOBAL;
using Clipbrd::TGlobalBlock;
using Clipbrd::TWideTextFault;

HGLOBAL Bytes(std::vector<unsigned char> bytes) { return std::make_unique<TGlobalBlock>(std::move(bytes)); }
TGlobalBlock Written(const Clipbrd::TWideTextBuffer& text) { return TGlobalBlock(text.Data(), text.Data() + text.Size()); }

TEST(ClipboardBlock, WideTextIsUtf16LittleEndianWithOneZeroUnit) {
  const struct {
    const char* name;
    std::wstring text;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", L"", {0, 0}},
      {"ascii", L"A<", {'A', 0, '<', 0, 0, 0}},
      {"japanese", L"\u30af", {0xAF, 0x30, 0, 0}},
      // Beyond U+FFFF: a surrogate pair, two units.
      {"pair", std::wstring(1, wchar_t(0x1F600)), {0x3D, 0xD8, 0x00, 0xDE, 0, 0}},
      // No scalar value: the replacement character.
      {"lone surrogate", std::wstring(1, wchar_t(0xD800)), {0xFD, 0xFF, 0, 0}},
      {"beyond unicode", std::wstring(1, wchar_t(0x110000)), {0xFD, 0xFF, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HGLOBAL block = Clipbrd::MakeWideTextBlock(c.text.data(), c.text.size());
    EXPECT_EQ(c.bytes, *block);
    // The size a writer checks against its bound before it makes the block.
    EXPECT_EQ(c.bytes.size(), Clipbrd::WideTextBlockSize(c.text.data(), c.text.size()));
    // Made piece by piece by a writer: the same units, the zero unit its
    // own. A buffer cleared and used again holds only the new text.
    Clipbrd::TWideTextBuffer pieces;
    pieces.Append(L"stale", 5);
    pieces.Clear();
    const int half = static_cast<int>(c.text.size() / 2);
    pieces.Append(c.text.data(), half);
    pieces.Append(c.text.data() + half, static_cast<int>(c.text.size()) - half);
    EXPECT_EQ(std::vector<unsigned char>(c.bytes.begin(), c.bytes.end() - 2), Written(pieces));
  }
}

TEST(ClipboardBlock, ReadingStopsAtTheFirstZeroUnitAndRefusesWhatIsNoText) {
  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
    TWideTextFault fault;
    std::wstring text;
  } cases[] = {
      {"round trip of a pair", {'a', 0, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}, TWideTextFault::None, L"a\U0001F600"},
      {"text after the zero unit is not read", {'a', 0, 0, 0, 'b', 0}, TWideTextFault::None, L"a"},
      {"only a zero unit", {0, 0}, TWideTextFault::None, L""},
      {"unpaired high surrogate", {0x3D, 0xD8, 'a', 0, 0, 0}, TWideTextFault::None, L"\uFFFDa"},
      {"unpaired low surrogate", {0x00, 0xDE, 0, 0}, TWideTextFault::None, L"\uFFFD"},
      {"no zero unit", {'a', 0, 'b', 0}, TWideTextFault::NoTerminator, L""},
      {"empty block", {}, TWideTextFault::NoTerminator, L""},
      {"odd size", {'a', 0, 0, 0, 0}, TWideTextFault::OddSize, L""},
      // A zero byte that is half of a unit is no terminator.
      {"zero high byte only", {'a', 0}, TWideTextFault::NoTerminator, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring text = L"old";
    EXPECT_EQ(c.fault, Clipbrd::ReadWideTextBlock(c.bytes, text));
    EXPECT_EQ(c.text, text);
  }
}

// Long texts are converted a group of characters at a time: a character
// that is no single unit, anywhere in a group or across two, comes out as
// it does alone.
TEST(ClipboardBlock, LongTextsConvertAsTheirCharactersDoOneByOne) {
  const wchar_t specials[] = {wchar_t(0x1F600), wchar_t(0x10FFFF), wchar_t(0xD800), wchar_t(0xDFFF),
                              wchar_t(0x110000), wchar_t(0xFFFF), wchar_t(0xE000), wchar_t(0xD7FF)};
  for (const wchar_t special : specials) {
    for (std::size_t at = 0; at < 40; ++at) {
      SCOPED_TRACE(testing::Message() << std::hex << special << std::dec << " at " << at);
      std::wstring text(40, L'a');
      text[5] = L'\u30af';
      text[at] = special;
      TGlobalBlock alone;
      for (const wchar_t c : text) {
        const HGLOBAL one = Clipbrd::MakeWideTextBlock(&c, 1);
        alone.insert(alone.end(), one->begin(), one->end() - 2);
      }
      const HGLOBAL block = Clipbrd::MakeWideTextBlock(text.data(), text.size());
      EXPECT_EQ(alone, TGlobalBlock(block->begin(), block->end() - 2));
      EXPECT_EQ(block->size(), Clipbrd::WideTextBlockSize(text.data(), text.size()));
      // One unit at a time into a buffer that grows many times.
      Clipbrd::TWideTextBuffer pieces;
      for (const wchar_t c : text) pieces.Append(&c, 1);
      EXPECT_EQ(alone, Written(pieces));
      std::wstring read;
      EXPECT_EQ(TWideTextFault::None, Clipbrd::ReadWideTextBlock(*block, read));
      const bool scalar = special <= 0x10FFFF && (special < 0xD800 || special > 0xDFFF);
      text[at] = scalar ? special : wchar_t(0xFFFD);
      EXPECT_EQ(text, read);
    }
  }
  // Read: an unpaired surrogate and the first zero unit at every place.
  for (std::size_t at = 0; at < 40; ++at) {
    SCOPED_TRACE(at);
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < 40; ++i) bytes.insert(bytes.end(), {'b', 0});
    bytes.insert(bytes.end(), {0, 0});
    std::vector<unsigned char> lone = bytes;
    lone[2 * at] = 0x3D;
    lone[2 * at + 1] = 0xD8;
    std::wstring text;
    EXPECT_EQ(TWideTextFault::None, Clipbrd::ReadWideTextBlock(lone, text));
    std::wstring expected(40, L'b');
    expected[at] = wchar_t(0xFFFD);
    EXPECT_EQ(expected, text);
    bytes[2 * at] = 0;
    EXPECT_EQ(TWideTextFault::None, Clipbrd::ReadWideTextBlock(bytes, text));
    EXPECT_EQ(std::wstring(at, L'b'), text);
  }
}

TEST(ClipboardBlock, FormatsSetWhileOpenGoOutTogetherAtTheLastClose) {
  Application->ProcessMessages();
  const unsigned objects = RegisterClipboardFormat("BrantisUMLObjects");
  const unsigned models = RegisterClipboardFormat("BrantisClassModelList");
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));

  Clipboard()->Open();
  Clipboard()->Open();
  Clipboard()->SetAsHandle(objects, Bytes({1, 2}));
  Clipboard()->SetAsHandle(models, Bytes({3, 4}));
  Clipboard()->Close();
  // Still open once: nothing has gone out.
  EXPECT_TRUE(Clipboard()->HasFormat(Clipbrd::CF_TEXT));
  EXPECT_FALSE(Clipboard()->HasFormat(objects));
  Clipboard()->Close();
  EXPECT_FALSE(Clipboard()->HasFormat(Clipbrd::CF_TEXT));
  EXPECT_EQ(TGlobalBlock({1, 2}), *Clipboard()->GetAsHandle(objects));
  EXPECT_EQ(TGlobalBlock({3, 4}), *Clipboard()->GetAsHandle(models));

  // Alone, a block replaces everything.
  Clipboard()->SetAsHandle(models, Bytes({5}));
  EXPECT_EQ(nullptr, Clipboard()->GetAsHandle(objects));
  EXPECT_EQ(TGlobalBlock({5}), *Clipboard()->GetAsHandle(models));

  // Cleared while open, then given a block: only that block.
  Clipboard()->Open();
  Clipboard()->Clear();
  EXPECT_TRUE(Clipboard()->HasFormat(models));
  Clipboard()->SetAsHandle(objects, Bytes({6}));
  Clipboard()->Close();
  EXPECT_FALSE(Clipboard()->HasFormat(models));
  EXPECT_EQ(TGlobalBlock({6}), *Clipboard()->GetAsHandle(objects));

  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(objects));
  // A close without an open changes nothing and breaks no later open.
  Clipboard()->Close();
  Clipboard()->SetAsHandle(objects, Bytes({7}));
  EXPECT_EQ(TGlobalBlock({7}), *Clipboard()->GetAsHandle(objects));
}

TEST(ClipboardBlock, AnUnknownFormatOrNoBlockIsRefusedWithNothingChanged) {
  Application->ProcessMessages();
  const unsigned objects = RegisterClipboardFormat("BrantisUMLObjects");
  Clipboard()->SetAsHandle(objects, Bytes({1}));
  EXPECT_THROW(Clipboard()->SetAsHandle(0xBFFF, Bytes({2})), std::invalid_argument);
  EXPECT_THROW(Clipboard()->SetAsHandle(objects, nullptr), std::invalid_argument);
  EXPECT_EQ(TGlobalBlock({1}), *Clipboard()->GetAsHandle(objects));
  EXPECT_EQ(nullptr, Clipboard()->GetAsHandle(0xBFFF));
  // What a reader gets is its own copy.
  HGLOBAL copy = Clipboard()->GetAsHandle(objects);
  copy->at(0) = 9;
  EXPECT_EQ(TGlobalBlock({1}), *Clipboard()->GetAsHandle(objects));
  QGuiApplication::clipboard()->clear();
}

}  // namespace

// Whether a line end was met, wherever it stands in a long text: a unit
// that holds the byte of CR or LF beside another is none, and one behind
// the zero unit is no part of the text.
TEST(ClipboardBlock, CountingTheUnitsTellsWhetherTheTextHoldsACrOrLf) {
  const struct {
    unsigned unit;
    bool lineEnd;
  } cases[] = {{0x0D, true}, {0x0A, true}, {0x0D00, false}, {0x0A00, false}, {0x010D, false}, {0x0B, false}};
  for (const auto& c : cases) {
    for (std::size_t at = 0; at < 40; ++at) {
      SCOPED_TRACE(testing::Message() << std::hex << c.unit << std::dec << " at " << at);
      TGlobalBlock bytes;
      for (std::size_t i = 0; i < 40; ++i) {
        const unsigned unit = i == at ? c.unit : i == 9 ? 0xD83D : i == 10 ? 0xDE00 : 'b';
        bytes.insert(bytes.end(), {static_cast<unsigned char>(unit & 0xFF), static_cast<unsigned char>(unit >> 8)});
      }
      bytes.insert(bytes.end(), {0, 0, 0x0A, 0});
      std::size_t units = 0;
      bool lineEnd = !c.lineEnd;
      ASSERT_EQ(TWideTextFault::None, Clipbrd::WideTextUnits(bytes, units, &lineEnd));
      ASSERT_EQ(40u, units);
      std::wstring text(units, L'\0');
      text.resize(Clipbrd::DecodeWideText(bytes, units, text.data()));
      // A unit that replaces half of the pair leaves the other half alone.
      const bool pairKept = at != 9 && at != 10;
      EXPECT_EQ(c.lineEnd, lineEnd);
      EXPECT_EQ(pairKept ? 39u : 40u, text.size());
      EXPECT_EQ(static_cast<wchar_t>(c.unit), text[at < 10 || !pairKept ? at : at - 1]);
    }
  }
}
