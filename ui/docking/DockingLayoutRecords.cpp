/*
 * Turns the docking layout records into stream bytes and back. The larger records are built from
 * the smaller: a page control or tab set record starts with a counted list of client records, and
 * a floating form record starts with a single one. The stream carries no field tags, so each
 * reader must take the fields in exactly the order its writer put them.
 */
#include "ui/docking/DockingLayoutRecords.h"

namespace TUML {
namespace {

// The least bytes of an entry: empty texts and no clients.
constexpr std::int64_t kClientBytes = 1 + 4 + 4 + 4;

// An entry takes at least 13 bytes: flag 1, name length 4, two sizes of 4. The count is checked
// against this before the vector is sized, so a count of 2, needing 26 bytes, fails when 20 are
// left.
bool ReadClients(TStream* s, std::vector<CDockClientRecord>& clients) {
  return ReadRecords(s, kClientBytes, clients);
}

void WriteClients(TStream* s, const std::vector<CDockClientRecord>& clients) {
  WriteInt32(s, static_cast<std::int32_t>(clients.size()));
  for (const CDockClientRecord& client : clients) WriteRecord(s, client);
}

}  // namespace

// A client named "abc" takes 16 bytes: 1 for the flag, 4 + 3 for the name, 4 + 4 for the sizes.
void WriteRecord(TStream* s, const CDockClientRecord& record) {
  WriteFlag(s, record.Visible);
  WriteText(s, record.Name);
  WriteInt32(s, record.UndockWidth);
  WriteInt32(s, record.UndockHeight);
}

// After the client list come 30 fixed bytes, two flags and seven integers, so a record without
// clients is 34 bytes long with its count.
void WriteRecord(TStream* s, const CPageControlFormRecord& record) {
  WriteClients(s, record.Clients);
  WriteFlag(s, record.Visible);
  WriteInt32(s, record.UndockWidth);
  WriteInt32(s, record.UndockHeight);
  WriteFlag(s, record.Floating);
  WriteInt32(s, record.Left);
  WriteInt32(s, record.Top);
  WriteInt32(s, record.Width);
  WriteInt32(s, record.Height);
  WriteInt32(s, record.ActivePageIndex);
}

void WriteRecord(TStream* s, const CTabSetRecord& record) { WriteClients(s, record.Clients); }

void WriteRecord(TStream* s, const CFloatingFormRecord& record) {
  WriteRecord(s, record.Form);
  WriteInt32(s, record.Left);
  WriteInt32(s, record.Top);
  WriteInt32(s, record.Width);
  WriteInt32(s, record.Height);
}

// The chain stops at the first field that cannot be read. The fields before it are already filled
// in, so a record is usable only when the result is true.
bool ReadRecord(TStream* s, CDockClientRecord& record) {
  return TryReadFlag(s, record.Visible) && TryReadText(s, record.Name) && TryReadInt32(s, record.UndockWidth) &&
         TryReadInt32(s, record.UndockHeight);
}

bool ReadRecord(TStream* s, CPageControlFormRecord& record) {
  return ReadClients(s, record.Clients) && TryReadFlag(s, record.Visible) && TryReadInt32(s, record.UndockWidth) &&
         TryReadInt32(s, record.UndockHeight) && TryReadFlag(s, record.Floating) && TryReadInt32(s, record.Left) &&
         TryReadInt32(s, record.Top) && TryReadInt32(s, record.Width) && TryReadInt32(s, record.Height) &&
         TryReadInt32(s, record.ActivePageIndex);
}

bool ReadRecord(TStream* s, CTabSetRecord& record) { return ReadClients(s, record.Clients); }

bool ReadRecord(TStream* s, CFloatingFormRecord& record) {
  return ReadRecord(s, record.Form) && TryReadInt32(s, record.Left) && TryReadInt32(s, record.Top) &&
         TryReadInt32(s, record.Width) && TryReadInt32(s, record.Height);
}

// The layout comes last, and its reading is left to the dock tree.
bool ReadRecord(TStream* s, CPanelRecord& record) {
  return TryReadFlag(s, record.Visible) && TryReadInt32(s, record.Width) && TryReadInt32(s, record.Height) &&
         TDockTree::ReadLayout(s, record.Layout);
}

}  // namespace TUML
