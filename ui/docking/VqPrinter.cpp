/*
 * Keeps a cached view of the layer's current printer: a settings copy, capability lists and a
 * snapshot of the installed printers. FPrinterIndex is the key of the cache: Update reads again
 * only when it differs from the layer's index, so -1 there forces a new reading. Changed settings
 * stay in FDevMode and FPort until ApplySettings hands them over or DiscardModification drops
 * them. Callers see indexes that count visible printers only, which GetIndex and SetIndex
 * translate from and to the layer's positions.
 */
#include "ui/docking/VqPrinter.h"

#include "Forms.h"
#include "ui/docking/VqAllPrintersInfo.h"

namespace zel {
namespace vp {

TVqPrinter::TVqPrinter()
    : FAllPrinters(std::make_unique<TVqAllPrintersInfo>()),
      FPaperSizeNames(std::make_unique<Classes::TStringList>()),
      FBinNames(std::make_unique<Classes::TStringList>()),
      FPrinterNames(std::make_unique<Classes::TStringList>()),
      FPortNames(std::make_unique<Classes::TStringList>()) {
  FHook = Application->HookMainWindow([this](Messages::TMessage& message) { return AppHook(message); });
}

TVqPrinter::~TVqPrinter() { Application->UnhookMainWindow(FHook); }

// Hidden printers do not count: a list of nothing but hidden ones throws just as an empty one
// does.
void TVqPrinter::CheckNoPrinter() {
  for (int i = 0; i < FAllPrinters->GetCount(); ++i)
    if (!FAllPrinters->IsHidden(i)) return;
  FPrinterIndex = -1;
  throw EVqPrinterNoPrinter(AnsiString("TVqPrinter::CheckNoPrinter: No Printer"));
}

TVqPrintCaps TVqPrinter::GetPrintCaps() {
  CheckNoPrinter();
  const std::uint32_t fields = Settings().dmFields;
  // Indexed by TVqPrintCap, so both must keep the same order: pcCopies is 5, and flags[5] is
  // DM_COPIES.
  static const std::uint32_t flags[] = {
      Printers::DM_ORIENTATION,   Printers::DM_PAPERSIZE, Printers::DM_PAPERLENGTH,  Printers::DM_PAPERWIDTH,
      Printers::DM_SCALE,         Printers::DM_COPIES,    Printers::DM_DEFAULTSOURCE, Printers::DM_PRINTQUALITY,
      Printers::DM_COLOR,         Printers::DM_DUPLEX,    Printers::DM_YRESOLUTION,  Printers::DM_TTOPTION,
      Printers::DM_COLLATE,       Printers::DM_FORMNAME,  Printers::DM_LOGPIXELS,    Printers::DM_MEDIATYPE,
      Printers::DM_DITHERTYPE};
  TVqPrintCaps caps;
  for (int k = pcOrientation; k <= pcDitherType; ++k)
    if (fields & flags[k]) caps << static_cast<TVqPrintCap>(k);
  return caps;
}

void TVqPrinter::CheckSupport(TVqPrintCap cap, const AnsiString& message) {
  if (cap < pcOrientation || cap > pcDitherType || !GetPrintCaps().Contains(cap))
    throw EVqPrinterNotSupported(message);
}

int TVqPrinter::GetIndex() {
  CheckNoPrinter();
  int i = Printers::Printer()->GetPrinterIndex();
  if (i == -1) return -1;
  if (i < FAllPrinters->GetCount() && FAllPrinters->IsHidden(i))
    throw EVqPrinterIllegalIndex(AnsiString("TVqPrinter.GetIndex: Printers.PrinterIndex is Illegal"));
  // Of printers that share a name, the first stands for all.
  const TVqPrinterInfo info = GetInfo();
  for (int p = 0; p < FAllPrinters->GetCount(); ++p)
    if (FAllPrinters->GetName(p) == info.Device) {
      i = p;
      break;
    }
  // Takes off the hidden printers before the position: with position 1 hidden, position 2 becomes
  // visible index 1.
  int visible = i;
  for (int p = 0; p < i && p < FAllPrinters->GetCount(); ++p)
    if (FAllPrinters->IsHidden(p)) --visible;
  return visible;
}

void TVqPrinter::SetIndex(int index) {
  CheckNoPrinter();
  const AnsiString outOfRange("TVqPrinter.SetIndex: Index is out of Range");
  if (index < -1) throw EVqPrinterRangeError(outOfRange);
  // Choosing the current printer again changes nothing, so its settings are not reset to the
  // defaults.
  if (GetIndex() == index) return;
  int position = -1;
  if (index >= 0) {
    // The reverse of GetIndex: with position 1 hidden, index 1 gives position 2. An index of -1
    // skips the search and goes to the layer as -1.
    for (int p = 0, visible = 0; p < FAllPrinters->GetCount() && position < 0; ++p)
      if (!FAllPrinters->IsHidden(p) && visible++ == index) position = p;
    if (position < 0) throw EVqPrinterRangeError(outOfRange);
  }
  Printers::TPrinter* printer = Printers::Printer();
  printer->SetPrinterIndex(position);
  // The newly chosen printer starts from its defaults.
  TVqPrinterInfo info = GetInfo();
  printer->SetPrinter(info.Device, info.Driver, info.Port, nullptr);
  FPrinterIndex = -1;
  Update();
  // Update keeps a settings copy that is already held, which may be the former printer's. Dropping
  // it makes the next access take the new printer's settings.
  DiscardModification();
}

Classes::TStrings* TVqPrinter::GetPrinterNames() {
  CheckNoPrinter();
  FPrinterNames->Clear();
  for (int p = 0; p < FAllPrinters->GetCount(); ++p)
    if (!FAllPrinters->IsHidden(p)) FPrinterNames->Add(FAllPrinters->GetName(p));
  return FPrinterNames.get();
}

Classes::TStrings* TVqPrinter::GetPortNames() {
  FPortNames->Clear();
  // The list's own comparison, which ignores case, keeps one of each name.
  for (const AnsiString& port : Printers::GetPrinterSource().EnumPorts())
    if (FPortNames->IndexOf(port) < 0) FPortNames->Add(port);
  return FPortNames.get();
}

TVqPrinterInfo TVqPrinter::GetInfo() {
  TVqPrinterInfo info;
  Printers::Printer()->GetPrinter(info.Device, info.Driver, info.Port, info.DevMode);
  return info;
}

void TVqPrinter::SetInfo(const TVqPrinterInfo& info) {
  Printers::Printer()->SetPrinter(info.Device, info.Driver, info.Port, &info.DevMode);
}

void TVqPrinter::GetSettings() {
  const TVqPrinterInfo info = GetInfo();
  FDevMode = info.DevMode;
  FPort = info.Port;
}

Printers::TDeviceMode& TVqPrinter::Settings() {
  if (!FDevMode) GetSettings();
  return *FDevMode;
}

void TVqPrinter::ApplySettings() {
  if (!FModified) return;
  TVqPrinterInfo info = GetInfo();
  info.DevMode = *FDevMode;
  info.Port = FPort;
  // Only after the copy has gone into info, since this empties FDevMode.
  DiscardModification();
  FPrinterIndex = -1;
  SetInfo(info);
}

void TVqPrinter::DiscardModification() {
  FDevMode.reset();
  FModified = false;
}

bool TVqPrinter::ShowDlg(void* owner) {
  return Printers::Printer()->ExecuteDialog(Printers::pdPageSetup, owner, this);
}

void TVqPrinter::Update() {
  // Without a printer there is nothing read to keep: the check below says so.
  const int index = Printers::Printer()->GetPrinterIndex();
  if (index == FPrinterIndex && index >= 0) return;
  FPrinterIndex = index;
  CheckNoPrinter();
  Settings();
  // Cleared first because the four readers below only ever set their own bit, and only when the
  // printer gave something.
  FAvailInfos = 0;
  GetPaperSizes();
  GetBins();
  GetResolutions();
  GetMaxCopiesInfo();
}

void TVqPrinter::ForceUpdate() {
  DiscardModification();
  FPrinterIndex = -1;
  Update();
}

Printers::TPrinterCapabilities TVqPrinter::Capabilities() {
  return Printers::GetPrinterSource().Describe(GetInfo().Device).Capabilities;
}

namespace {

// A list of numbered names into the number array and the name list; false
// when the printer gave none.
bool ReadNumberedNames(const std::vector<Printers::TNumberedName>& source, std::vector<std::uint16_t>& numbers,
                       Classes::TStrings& names) {
  // Emptied even when the source is empty, so that no names of the former printer remain. Number
  // and name share one position.
  numbers.clear();
  names.Clear();
  for (const Printers::TNumberedName& item : source) {
    numbers.push_back(static_cast<std::uint16_t>(item.Number));
    names.Add(item.Name);
  }
  return !source.empty();
}

}  // namespace

void TVqPrinter::GetPaperSizes() {
  if (ReadNumberedNames(Capabilities().Papers, FPaperSizeNumbers, *FPaperSizeNames)) FAvailInfos |= viPaperSizes;
}

void TVqPrinter::GetBins() {
  if (ReadNumberedNames(Capabilities().Bins, FBinNumbers, *FBinNames)) FAvailInfos |= viBins;
}

void TVqPrinter::GetResolutions() {
  FResolutions = Capabilities().Resolutions;
  if (!FResolutions.empty()) FAvailInfos |= viResolutions;
}

void TVqPrinter::GetMaxCopiesInfo() {
  const int copies = Capabilities().MaxCopies;
  // FMaxCopies then keeps its former value; the missing viMaxCopies bit tells that it does not
  // belong to this printer.
  if (copies <= 0) return;
  FAvailInfos |= viMaxCopies;
  FMaxCopies = copies;
}

std::uint8_t TVqPrinter::GetAvailInfos() {
  Update();
  return FAvailInfos;
}

// The program has become active: printers or ports may have come or gone
// meanwhile.
bool TVqPrinter::AppHook(Messages::TMessage& message) {
  // A zero WParam means the program is being deactivated. Every path returns false, so the message
  // goes on to its normal handling.
  if (message.Msg != Messages::WM_ACTIVATEAPP || message.WParam == 0) return false;
  auto printers = std::make_unique<TVqAllPrintersInfo>();
  if (!printers->Compare(*FAllPrinters)) {
    // The layer makes a fresh printer, with the new list, at its next use.
    delete Printers::SetPrinter(nullptr);
    FAllPrinters = std::move(printers);
    FPrinterIndex = -1;
    DiscardModification();
    if (OnChange) OnChange(this);
    return false;
  }
  Classes::TStringList before;
  // Copied first, because GetPortNames refills and returns the very list being compared.
  before.Assign(FPortNames.get());
  Classes::TStrings* after = GetPortNames();
  bool changed = before.GetCount() != after->GetCount();
  for (int i = 0; !changed && i < after->GetCount(); ++i) changed = before[i] != (*after)[i];
  if (changed && OnChange) OnChange(this);
  return false;
}

}  // namespace vp
}  // namespace zel

zel::vp::TVqPrinter* VqPrinter() {
  // Built at the first call, which also hooks the main window, so Application must exist by then.
  static const std::unique_ptr<zel::vp::TVqPrinter> printer = std::make_unique<zel::vp::TVqPrinter>();
  return printer.get();
}
