#pragma once
#include <cstdint>
#include <vector>

#include "Classes.h"
#include "Controls.h"

// The records of the docking layout stream as data, so that the reader can
// take a whole stream apart before it moves a window.
namespace TUML {

// A window named in a record: its flag (Visible; in a tab set always 1),
// name and undock size.
struct CDockClientRecord {
  bool Visible = false;
  AnsiString Name;
  std::int32_t UndockWidth = 0;
  std::int32_t UndockHeight = 0;
};

struct CPageControlFormRecord {
  std::vector<CDockClientRecord> Clients;
  bool Visible = false;
  std::int32_t UndockWidth = 0;
  std::int32_t UndockHeight = 0;
  bool Floating = false;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t ActivePageIndex = 0;
};

struct CTabSetRecord {
  std::vector<CDockClientRecord> Clients;
};

// Its undock size is read and not applied.
struct CFloatingFormRecord {
  CDockClientRecord Form;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The layout is the panel's dock manager's own record.
struct CPanelRecord {
  bool Visible = false;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<TDockLayoutEntry> Layout;
};

void WriteRecord(TStream* s, const CDockClientRecord& record);
void WriteRecord(TStream* s, const CPageControlFormRecord& record);
void WriteRecord(TStream* s, const CTabSetRecord& record);
void WriteRecord(TStream* s, const CFloatingFormRecord& record);

// A whole record from the stream's position; false when the bytes left do
// not hold one (a count below 0 or beyond them, a text longer than them).
bool ReadRecord(TStream* s, CDockClientRecord& record);
bool ReadRecord(TStream* s, CPageControlFormRecord& record);
bool ReadRecord(TStream* s, CTabSetRecord& record);
bool ReadRecord(TStream* s, CFloatingFormRecord& record);
bool ReadRecord(TStream* s, CPanelRecord& record);

// An int32 count and that many records, each at least leastBytes long.
template <class Record>
bool ReadRecords(TStream* s, std::int64_t leastBytes, std::vector<Record>& records) {
  std::int32_t count = 0;
  if (!TryReadCount(s, leastBytes, count)) return false;
  records.assign(static_cast<std::size_t>(count), Record());
  for (Record& record : records)
    if (!ReadRecord(s, record)) return false;
  return true;
}

// ReadRecord, throwing EReadError for a stream that holds no whole record.
template <class Record>
Record ReadWholeRecord(TStream* s) {
  Record record;
  if (!ReadRecord(s, record)) throw EReadError(AnsiString("Stream read error"));
  return record;
}

}  // namespace TUML
