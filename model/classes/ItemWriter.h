#pragma once
// Where a dictionary item writes its properties: into a property tree (the
// property editor, the clipboard, a document held whole) or straight into
// the text of a file being saved, which then never holds the item as a tree.
#include <deque>

#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

namespace TUML::ClassItem {

// An item writes each property once under its parent, in the order the
// file keeps them. A list property's entries follow BeginList, each between
// BeginEntry and EndEntry, until EndList.
class IItemWriter {
 public:
  virtual ~IItemWriter() = default;
  // A property holding one value whose "Data" is value.
  virtual void Value(const wchar_t* key, const zelstr::CZelStrW& value) = 0;
  virtual void BeginList(const wchar_t* key) = 0;
  virtual void EndList() = 0;
  virtual void BeginEntry() = 0;
  virtual void EndEntry() = 0;
};

// An item that writes itself through a writer; false when a part of it
// could not be written.
class IWritableItem {
 public:
  virtual ~IWritableItem() = default;
  virtual bool WriteItem(IItemWriter& writer) const = 0;
};

void Write(IItemWriter& writer, const wchar_t* key, const AnsiString& value);
// Empty values leave no property.
void WriteIfAny(IItemWriter& writer, const wchar_t* key, const AnsiString& value);
void WriteFlag(IItemWriter& writer, const wchar_t* key, bool value);

// The list property with one entry per member, each written by the member;
// the first false stops the writing.
template <class TMember>
bool WriteEntries(IItemWriter& writer, const wchar_t* key, const std::deque<TMember>& members) {
  writer.BeginList(key);
  bool written = true;
  for (auto it = members.begin(); written && it != members.end(); ++it) {
    writer.BeginEntry();
    written = it->ToXML(writer);
    writer.EndEntry();
  }
  writer.EndList();
  return written;
}

}  // namespace TUML::ClassItem
