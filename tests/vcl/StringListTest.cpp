/*
 * Checks the list and stream classes by filling them through one route and reading them back
 * through another, for instance comma text in and single items out. The string list tests cover
 * sorting and duplicates, collation of Japanese text, attached objects, the text formats a list
 * reads and writes, and change events. The pointer list and the streams follow, with the errors
 * they raise for bad indexes, short reads and missing files. The stream test ends by loading its
 * file into a string list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes.h"
#include "bridge/QtText.h"
#include "sysutils/SysUtilsText.h"
#include "sysutils/TextCollation.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives a list as one line of comma text, so that its items and their order can be compared in one
// step.
std::string Join(const TStrings& list) { return list.GetCommaText().c_str(); }

TEST(StringList, SortedListsFindIgnoringCaseAndHandleDuplicates) {
  TStringList list;
  list.SetCommaText("pear,Apple,banana");
  list.SetSorted(true);
  EXPECT_EQ(Join(list), "Apple,banana,pear");
  int index = -1;
  EXPECT_TRUE(list.Find("APPLE", index));
  EXPECT_EQ(index, 0);
  // A failed search still sets the index: "cherry" belongs between "banana" (1) and "pear" (2).
  EXPECT_FALSE(list.Find("cherry", index));
  EXPECT_EQ(index, 2);  // where it would go
  EXPECT_EQ(list.Add("apple"), 0);  // ignored: already there
  EXPECT_EQ(list.GetCount(), 3);
  list.SetDuplicates(dupAccept);
  list.Add("apple");
  EXPECT_EQ(list.GetCount(), 4);
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("Pear"), EStringListError);
  // A sorted list chooses the places itself, so inserting at an index or replacing an item is
  // refused whatever the text is.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  EXPECT_THROW(list.SetStrings(0, "x"), EStringListError);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("PEAR"), -1);
  // The accepted second "apple" has moved "pear" from index 2 to 3.
  EXPECT_EQ(list.IndexOf("pear"), 3);
}

TEST(StringList, JapaneseTextsSortInTheUsersOrder) {
  TStringList list;
  list.SetCommaText("さくら,あさひ,カメラ,アイス");
  list.Sort();
  // Hiragana and katakana sort by reading together.
  EXPECT_EQ(Join(list), "アイス,あさひ,カメラ,さくら");
  EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
  EXPECT_EQ(AnsiCompareText("ＡＢＣ", "ａｂｃ"), 0);
  EXPECT_NE(AnsiCompareStr("abc", "ABC"), 0);
}

// A sort by kept keys orders texts as the comparison does, long texts
// (keys of more than a hundred bytes) too.
TEST(StringList, SortKeysOrderAsTheComparisonDoes) {
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "漢字かなカナ";
  const std::vector<AnsiString> texts = {
      "", "abc", "ABC", "abd", "ａｂｃ", "あいう", "アイウ", "ｱｲｳ", "がっこう", "かっこう", "カッコウ", "ー", "漢字",
      "字漢", "a b", "a-b", "1", "10", "２", AnsiString(longText.c_str()), AnsiString((longText + "あ").c_str()),
      AnsiString((longText + "ア").c_str())};
  // The two comparisons need to agree in direction, not in the size of their results, so just the
  // signs are compared.
  const auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
  for (const AnsiString& a : texts) {
    const Sysutils::TCollationKey ka(Vcl::ToQString(a));
    // Pairing the full set with itself covers both orders of each pair, and each text against
    // itself, which must give 0.
    for (const AnsiString& b : texts) {
      const Sysutils::TCollationKey kb(Vcl::ToQString(b));
      EXPECT_EQ(sign(Sysutils::AnsiCompareStr(a, ka, b, kb)), sign(AnsiCompareStr(a, b)))
          << a.c_str() << " / " << b.c_str();
    }
  }
}

TEST(StringList, ObjectsTravelWithTheirTexts) {
  TStringList list;
  TObject one, two;
  list.AddObject("b", &two);
  list.AddObject("a", &one);
  list.Sort();
  EXPECT_EQ(list.GetObjects(0), &one);
  EXPECT_EQ(list.IndexOfObject(&two), 1);
  // Moving the last item to the front swaps the two, and the object has to come along with its
  // text.
  list.Move(1, 0);
  EXPECT_EQ(list.GetStrings(0), AnsiString("b"));
  EXPECT_EQ(list.GetObjects(0), &two);
  TStringList copy;
  copy.Assign(&list);
  EXPECT_TRUE(copy.Equals(&list));
  EXPECT_EQ(copy.GetObjects(1), &one);
  EXPECT_THROW(list.GetStrings(2), EStringListError);
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  TStringList list;
  // A break at the end closes the last line instead of opening an empty one: four breaks give four
  // lines, and two bare breaks give two empty lines. Writing back turns all three kinds into CR
  // LF.
  list.SetText("one\r\ntwo\nthree\rfour\r\n");
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetStrings(3), AnsiString("four"));
  EXPECT_EQ(list.GetText(), AnsiString("one\r\ntwo\r\nthree\r\nfour\r\n"));
  list.SetText("");
  EXPECT_EQ(list.GetCount(), 0);
  list.SetText("\r\n\r\n");
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
  struct TCase {
    const char* commaText;
    std::vector<std::string> items;
    const char* written;  // the list written back
  };
  // Spaces part items just as commas do, and a closing quote ends an item even with text right
  // behind it. Nothing between two commas is an empty item, but a comma at the end adds none. A
  // list holding one empty text is written as two quotes, which keeps it apart from an empty list.
  const TCase cases[] = {
      {"a,b c,\"d,e\"", {"a", "b", "c", "d,e"}, "a,b,c,\"d,e\""},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, "\"say \"\"hi\"\"\",x"},
      {"a,,b", {"a", "", "b"}, "a,,b"},
      {"  a , b ,", {"a", "b"}, "a,b"},
      {"\"\"", {""}, "\"\""},
      {"日本,語 です", {"日本", "語", "です"}, "日本,語,です"},
      {"\"a b\"c", {"a b", "c"}, "\"a b\",c"},
      {"", {}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.commaText);
    TStringList list;
    list.SetCommaText(c.commaText);
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetStrings(i).c_str());
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(Join(list), c.written);
  }
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  list.SetText("Width=10\r\nColor=red\r\nplain");
  EXPECT_EQ(list.GetValues("color"), AnsiString("red"));
  EXPECT_EQ(list.GetNames(0), AnsiString("Width"));
  // A line without "=" has no name, so it reads as empty.
  EXPECT_EQ(list.GetNames(2), AnsiString(""));
  list.SetValues("Height", "5");
  list.SetValues("Width", "20");
  // An empty value removes the line. A name not yet there, such as "Height", is appended, and a
  // known one is changed in its place.
  list.SetValues("Color", "");
  EXPECT_EQ(list.GetText(), AnsiString("Width=20\r\nplain\r\nHeight=5\r\n"));
}

TEST(StringList, ChangeEventsAreBatchedByUpdates) {
  TStringList list;
  int changing = 0, changed = 0;
  list.OnChanging = [&](TObject*) { ++changing; };
  list.OnChange = [&](TObject*) { ++changed; };
  list.Add("a");
  EXPECT_EQ(changed, 1);
  list.BeginUpdate();
  list.Add("b");
  list.Add("c");
  list.EndUpdate();
  // Two each: one for the single Add and one for the two adds between BeginUpdate and EndUpdate.
  // SetCommaText batches itself in the same way and counts once for three items.
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  list.SetCommaText("x,y,z");
  EXPECT_EQ(changed, 3);
}

TEST(List, PointersWithCheckedIndexes) {
  TList list;
  int a = 0, b = 0, c = 0;
  list.Add(&a);
  list.Add(nullptr);
  list.Add(&b);
  list.Insert(0, &c);
  // The order is now c, a, null, b. Pack drops the null and leaves three.
  EXPECT_EQ(list.IndexOf(&b), 3);
  list.Pack();
  EXPECT_EQ(list.GetCount(), 3);
  // The order is by address, which differs from run to run, so the checks below rely on no fixed
  // index for a.
  list.Sort([](void* x, void* y) { return x < y ? -1 : x > y ? 1 : 0; });
  EXPECT_LT(list.GetItems(0), list.GetItems(1));
  EXPECT_EQ(list.Remove(&a) >= 0, true);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_THROW(list.GetItems(5), EListError);
  EXPECT_THROW(list.Insert(9, &a), EListError);
}

TEST(Streams, MemoryAndFileStreamsKeepTheBytes) {
  const testsupport::TempFolder folder;
  const AnsiString name((folder / "日本語の名前.bin").c_str());
  TMemoryStream memory;
  const char data[] = "日本語\r\n行";
  // The size less one leaves out the terminating zero.
  memory.WriteBuffer(data, sizeof data - 1);
  EXPECT_EQ(memory.GetSize(), static_cast<std::int64_t>(sizeof data - 1));
  memory.SetPosition(2);
  char two[2];
  memory.ReadBuffer(two, 2);
  EXPECT_EQ(std::string(two, 2), std::string(data + 2, 2));
  memory.SaveToFile(name);

  TFileStream file(name, fmOpenRead);
  EXPECT_EQ(file.GetSize(), memory.GetSize());
  TMemoryStream copy;
  // A count of 0 copies the whole source from its start. That leaves the file at its end, which
  // the reads below depend on: Read reports 0 bytes there, while ReadBuffer throws.
  copy.CopyFrom(&file, 0);
  EXPECT_EQ(std::string(static_cast<const char*>(copy.GetMemory()), static_cast<std::size_t>(copy.GetSize())),
            std::string(data, sizeof data - 1));
  char beyond[4];
  EXPECT_EQ(file.Read(beyond, 4), 0);
  EXPECT_THROW(file.ReadBuffer(beyond, 4), EReadError);
  EXPECT_THROW(TFileStream("no/such/folder/file", fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream("no/such/folder/file", fmCreate), EFCreateError);

  TStringList lines;
  lines.LoadFromFile(name);
  EXPECT_EQ(lines.GetCount(), 2);
  EXPECT_EQ(lines.GetStrings(1), AnsiString("行"));
}

}  // namespace
