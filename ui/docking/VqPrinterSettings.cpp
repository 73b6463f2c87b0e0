/*
 * Reads and changes printer settings through a DEVMODE copy that Settings() hands out by
 * reference, and reads the lists of papers, bins and resolutions the printer offers. The setters
 * write to that copy or to FPort and raise FModified instead of calling the printer themselves.
 * The lists are read after Update, and a bit in FAvailInfos tells whether each one is there. Index
 * accessors translate between list positions and driver numbers, then rely on the number
 * accessors. The measurements at the end ask the printer's device capabilities instead, and only
 * the scale in GetMMPaperExtent comes from the copy.
 */
#include "ui/docking/VqPrinter.h"

// Every accessor takes its steps in one order: a printer, the capability,
// Update, the list, the argument, the settings copy, then the read or the
// write. A setter writes only a change.

namespace zel {
namespace vp {
namespace {

using namespace Printers;

// Stops at the shorter of count and the vector, so a short number list is not read past its end.
// Gives -1 when nothing matches. For {1, 9, 9}, count 3 and number 9, the result is 1 with last
// false and 2 with last true.
int FirstOrLast(const std::vector<std::uint16_t>& numbers, int count, int number, bool last) {
  int found = -1;
  for (int i = 0; i < count && i < static_cast<int>(numbers.size()); ++i)
    if (numbers[i] == number) {
      found = i;
      if (!last) break;
    }
  return found;
}

}  // namespace

// Tests for a printer before the capability, so a missing printer is reported as such and not as a
// missing capability. The message is used for the capability check alone.
void TVqPrinter::Require(TVqPrintCap cap, const char* message) {
  CheckNoPrinter();
  CheckSupport(cap, AnsiString(message));
}

// The flag is one bit of FAvailInfos. Callers run Update first, so the bit is tested after the
// lists have had their chance to be refreshed.
void TVqPrinter::RequireList(std::uint8_t flag, const char* message) {
  if (!(FAvailInfos & flag)) throw EVqPrinterNoInfo(AnsiString(message));
}

template <class T, class V>
void TVqPrinter::Write(T& field, V value) {
  // The comparison is made in the field's own type, so a value that differs only in the bits lost
  // by narrowing is no change. With a 16-bit field holding 1, the value 65537 also becomes 1 and
  // FModified stays as it was.
  if (field == static_cast<T>(value)) return;
  field = static_cast<T>(value);
  FModified = true;
}

// Paper sizes.

int TVqPrinter::GetPaperSizeNumber() {
  Require(pcPaperSize, "TVqPrinter.GetPaperSizeNumber: PaperSize is not Supported");
  return Settings().dmPaperSize;
}

void TVqPrinter::SetPaperSizeNumber(int number) {
  Require(pcPaperSize, "TVqPrinter.SetPaperSizeNumber: PaperSize is not Supported");
  Update();
  TDeviceMode& mode = Settings();
  // Compared at 16 bits, as the number is stored. Choosing the current paper again returns here
  // and leaves the length and width flags alone.
  if (mode.dmPaperSize == static_cast<std::int16_t>(number)) return;
  mode.dmPaperSize = static_cast<std::int16_t>(number);
  FModified = true;
  // In a DEVMODE a given length and width override the paper number, so the flags of an earlier
  // user extent must go when a listed paper is chosen. DMPAPER_USER keeps them, because it depends
  // on that extent.
  if (number != DMPAPER_USER) mode.dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
}

bool TVqPrinter::HasPaperSizeNumber(int number) {
  Require(pcPaperSize, "TVqPrinter.HasPaperNumber: PaperSize is not Supported");
  Update();
  RequireList(viPaperSizes, "TVqPrinter.HasPapserSizeNumber: No PaperSize Info Available");
  // The count of names bounds the reads from FPaperSizeNumbers, so the two lists must stay
  // parallel. GetPaperSizeNames repeats the checks and Update on each pass.
  for (int i = 0; i < GetPaperSizeNames()->GetCount(); ++i)
    if (FPaperSizeNumbers[i] == number) return true;
  return false;
}

int TVqPrinter::GetNumPaperSizes() {
  Require(pcPaperSize, "TVqPrinter.GetNumPaperSize: PaperSize is not Supported");
  Update();
  RequireList(viPaperSizes, "TVqPrinter.GetNumPaperSizes: No Papersize Info Available");
  return FPaperSizeNames->GetCount();
}

int TVqPrinter::GetPaperSizeNumbers(int position) {
  Require(pcPaperSize, "TVqPrinter.GetPaperSizeNumber: PaperSize is not Supported");
  Update();
  RequireList(viPaperSizes, "TVqPrinter.GetNumPaperSizeNumbers: No Papersize Info Available");
  // Positions count from 0: with three papers, 2 is the last good one and 3 throws.
  if (position < 0 || position >= GetNumPaperSizes())
    throw EVqPrinterRangeError(AnsiString("TVqPrinter.GetPaperNumbers: Index is our of range"));
  return FPaperSizeNumbers[position];
}

Classes::TStrings* TVqPrinter::GetPaperSizeNames() {
  Require(pcPaperSize, "TVqPrinter.GetPaperSizeNames: PaperSize is not Supported");
  Update();
  RequireList(viPaperSizes, "TVqPrinter.GetPaperSizeNames: No Papersize Info Available");
  // The list stays owned by this object, so a caller must not delete it.
  return FPaperSizeNames.get();
}

int TVqPrinter::GetPaperSizeIndex() {
  Require(pcPaperSize, "TVqPrinter.GetPaperSizeIndex: PaperSize is not Supported");
  const int number = GetPaperSizeNumber();
  Update();
  RequireList(viPaperSizes, "TVqPrinter.GetPaperSizeIndex: No Papersize Info Available");
  // The first match wins when the driver lists a number twice. A current paper that the list lacks
  // gives -1 and so the paper size error.
  const int index = FirstOrLast(FPaperSizeNumbers, FPaperSizeNames->GetCount(), number, false);
  if (index < 0) throw EVqPrinterPaperSizeError(AnsiString("TVqPrinter.GetPaperSizeIndex: Cannot Get Paper Index"));
  return index;
}

void TVqPrinter::SetPaperSizeIndex(int position) {
  Require(pcPaperSize, "TVqPrinter.SetPaperSizeIndex: PaperSize is not Supported");
  Update();
  RequireList(viPaperSizes, "TVqPrinter.SetPaperSizeIndex: No Papersize Info Available");
  // A bad position raises the paper size error here, not the range error of GetPaperSizeNumbers,
  // so callers must catch accordingly.
  if (position < 0 || position >= FPaperSizeNames->GetCount())
    throw EVqPrinterPaperSizeError(AnsiString("TVqPrinter:SetPaperSizeIndex: No such PaperSize Index"));
  // Goes through the number setter, so that the length and width flags and FModified follow the
  // same rules for both ways of choosing a paper.
  SetPaperSizeNumber(FPaperSizeNumbers[position]);
}

// Bins.

int TVqPrinter::GetBinNumber() {
  Require(pcDefaultSource, "TVqPrinter.GetBinNumber: Bin is not Supported");
  return Settings().dmDefaultSource;
}

void TVqPrinter::SetBinNumber(int number) {
  Require(pcDefaultSource, "TVqPrinter.SetBinNumber: Bin is not Supported");
  Update();
  // The number is stored without a look at the bin list; HasBinNumber answers that question
  // beforehand.
  Write(Settings().dmDefaultSource, number);
}

bool TVqPrinter::HasBinNumber(int number) {
  Require(pcDefaultSource, "TVqPrinter.SetBin: Bin is not Supported");
  Update();
  RequireList(viBins, "TVqPrinter.HasBinNumber: No Bin Info Available");
  // As with papers, the names bound the reads from FBinNumbers, so both lists must have matching
  // positions.
  for (int i = 0; i < GetBinNames()->GetCount(); ++i)
    if (FBinNumbers[i] == number) return true;
  return false;
}

int TVqPrinter::GetNumBins() {
  Require(pcDefaultSource, "TVqPrinter.GetNumBins: Bin is not Supported");
  Update();
  RequireList(viBins, "TVqPrinter.GetNumBins: No Bin Info Available");
  return FBinNames->GetCount();
}

int TVqPrinter::GetBinNumbers(int position) {
  Require(pcDefaultSource, "TVqPrinter.GetBunNumbers: Bin is not Supported");
  Update();
  RequireList(viBins, "TVqPrinter.GetBinNumbers: No Bin Info Available");
  if (position < 0 || position >= GetNumBins())
    throw EVqPrinterRangeError(AnsiString("TVqPrinter.GetBunNumbers: Index is our of range"));
  return FBinNumbers[position];
}

Classes::TStrings* TVqPrinter::GetBinNames() {
  Require(pcDefaultSource, "TVqPrinter.GetBinNames: Bin is not Supported");
  Update();
  RequireList(viBins, "TVqPrinter.GetBinNames: No Bin Info Available");
  return FBinNames.get();
}

int TVqPrinter::GetBinIndex() {
  Require(pcDefaultSource, "TVqPrinter.GetBinIndex: Bin is not Supported");
  const int number = GetBinNumber();
  Update();
  RequireList(viBins, "TVqPrinter.GetBinIndex: No Bin Info Available");
  // Unlike the paper lookup, the last match wins: with bins {7, 15, 7} and current bin 7 the index
  // is 2, not 0.
  const int index = FirstOrLast(FBinNumbers, FBinNames->GetCount(), number, true);
  if (index < 0) throw EVqPrinterBinError(AnsiString("TVqPrinter.GetBinIndex: Cannot Get Bin Index"));
  return index;
}

void TVqPrinter::SetBinIndex(int position) {
  Require(pcDefaultSource, "TVqPrinter.SetBinIndex: Bin is not Supported");
  Update();
  RequireList(viBins, "TVqPrinter.SetBinIndex: No Bin Info Available");
  if (position < 0 || position >= FBinNames->GetCount())
    throw EVqPrinterBinError(AnsiString("TVqPrinter:SetBinIndex: No such Bin Index"));
  SetBinNumber(FBinNumbers[position]);
}

// Orientation and the user paper size.

TVqPaperOrientation TVqPrinter::GetOrientation() {
  Require(pcOrientation, "TVqPrinter.GetOrientation: Orientation is not Supported");
  // Any stored value other than portrait, zero included, reads as landscape.
  return Settings().dmOrientation == DMORIENT_PORTRAIT ? vpPortrait : vpLandscape;
}

void TVqPrinter::SetOrientation(TVqPaperOrientation orientation) {
  Require(pcOrientation, "TVqPrinter.SetOrientation: Orientation is not Supported");
  Write(Settings().dmOrientation, orientation == vpPortrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE);
}

TSize TVqPrinter::GetUserPaperExtent() {
  CheckNoPrinter();
  const TVqPrintCaps caps = GetPrintCaps();
  // The order of the tests matters: GetPaperSizeNumber raises its own error when paper size is
  // unsupported, so it is asked last and the short circuit keeps this method to
  // EVqPrinterNoUserPaperExtent for a missing capability.
  if (!caps.Contains(pcPaperSize) || !caps.Contains(pcPaperLength) || !caps.Contains(pcPaperWidth) ||
      GetPaperSizeNumber() != DMPAPER_USER)
    throw EVqPrinterNoUserPaperExtent(AnsiString("TVqPrinter.GetUserpaperExtent: Cannot Get User paper Extent"));
  const TDeviceMode& mode = Settings();
  // Width goes to cx and length to cy, in the DEVMODE unit of tenths of a millimetre: an A4 sheet
  // is 2100 by 2970.
  return TSize(mode.dmPaperWidth, mode.dmPaperLength);
}

void TVqPrinter::SetUserPaperExtent(const TSize& extent) {
  Require(pcPaperSize, "TVqPrinter.SetpaperExtent: PaperSize is not Supported");
  Update();
  TDeviceMode& mode = Settings();
  // The paper number, both sizes and both flags change together, since the sizes count only while
  // their flags are set. FModified is raised even when the extent is the same as before.
  mode.dmPaperSize = DMPAPER_USER;
  mode.dmPaperWidth = static_cast<std::int16_t>(extent.cx);
  mode.dmPaperLength = static_cast<std::int16_t>(extent.cy);
  mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  FModified = true;
}

// Copies, collation, colour, duplex and scale.

std::uint16_t TVqPrinter::GetMaxCopies() {
  Require(pcCopies, "TVqPrinter.GetMaxCopies: Copies is not Supported");
  Update();
  RequireList(viMaxCopies, "TVqPrinter.GetMaxCopies: No MaxCopies Info Available");
  return static_cast<std::uint16_t>(FMaxCopies);
}

std::uint16_t TVqPrinter::GetCopies() {
  Require(pcCopies, "TVqPrinter.GetCopies: Copies not Supported");
  return static_cast<std::uint16_t>(Settings().dmCopies);
}

void TVqPrinter::SetCopies(std::uint16_t copies) {
  Require(pcCopies, "TVqPrinter.SetCopies: Copies not Supported");
  // Zero is refused before the copy is touched. There is no upper check here; GetMaxCopies gives
  // the printer's limit.
  if (copies == 0) throw EVqPrinterRangeError(AnsiString("TVqPrinter.SetCopies: Too Small Copies"));
  Write(Settings().dmCopies, copies);
}

bool TVqPrinter::GetCollate() {
  Require(pcCollate, "TVqPrinter.GetCollate: Collate is not Supported");
  return Settings().dmCollate == DMCOLLATE_TRUE;
}

void TVqPrinter::SetCollate(bool collate) {
  Require(pcCollate, "TVqPrinter.SetCollate: Collate is not Supported");
  // A value other than the two stays as the driver left it.
  std::int16_t& stored = Settings().dmCollate;
  // Writes only when the stored value is the exact opposite of the request. Asking for true turns
  // DMCOLLATE_FALSE into DMCOLLATE_TRUE and leaves everything else alone.
  if (stored == (collate ? DMCOLLATE_FALSE : DMCOLLATE_TRUE))
    Write(stored, collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE);
}

bool TVqPrinter::GetColor() {
  Require(pcColor, "TVqPrinter.GetColor: Color is not Supported");
  return Settings().dmColor == DMCOLOR_COLOR;
}

void TVqPrinter::SetColor(bool color) {
  Require(pcColor, "TVqPrinter.SetColor: Color is not Supported");
  std::int16_t& stored = Settings().dmColor;
  // Same rule as for collation: only the opposite value is flipped. A third value stays, and
  // GetColor reports it as false.
  if (stored == (color ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR)) Write(stored, color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME);
}

TVqDuplex TVqPrinter::GetDuplex() {
  Require(pcDuplex, "TVqPrinter.GetDuplex: Duplex is not Supported");
  switch (Settings().dmDuplex) {
    case DMDUP_SIMPLEX: return vdSimplex;
    case DMDUP_HORIZONTAL: return vdHorizontal;
    // Takes DMDUP_VERTICAL and also any value the driver left outside the three known ones.
    default: return vdVertical;
  }
}

void TVqPrinter::SetDuplex(TVqDuplex duplex) {
  Require(pcDuplex, "TVqPrinter.SetDuplex: Duplex is not Supported");
  Write(Settings().dmDuplex, duplex == vdSimplex      ? DMDUP_SIMPLEX
                             : duplex == vdHorizontal ? DMDUP_HORIZONTAL
                                                      : DMDUP_VERTICAL);
}

std::uint16_t TVqPrinter::GetScale() {
  CheckNoPrinter();
  // A printer that cannot scale prints at full size, so it gets 100 instead of an error.
  // GetMMPaperExtent relies on this to work for such printers.
  if (!GetPrintCaps().Contains(pcScale)) return 100;
  return static_cast<std::uint16_t>(Settings().dmScale);
}

void TVqPrinter::SetScale(std::uint16_t percent) {
  Require(pcScale, "TVqPrinter.SetScale: Scale is not Supported");
  // The percentage is stored as given, without a range check.
  Write(Settings().dmScale, percent);
}

// Port and print quality.

AnsiString TVqPrinter::GetPort() {
  CheckNoPrinter();
  // The result is dropped; the call is there so that the settings are fetched before FPort is
  // read.
  Settings();
  return FPort;
}

void TVqPrinter::SetPortA(const AnsiString& port) {
  CheckNoPrinter();
  // Fetched first for the same reason as in GetPort, so that the comparison below meets the
  // current port.
  Settings();
  if (FPort == port) return;
  FPort = port;
  FModified = true;
}

TSize TVqPrinter::GetQuality() {
  Require(pcPrintQuality, "TVqPrinter.GetQuality: PrintQuality is not Supported");
  const TDeviceMode& mode = Settings();
  const int cx = mode.dmPrintQuality;
  // A positive dmPrintQuality is the horizontal resolution in dots per inch, and a negative one is
  // a DMRES_ grade that has no vertical part. So 600 with a flagged 1200 reads as (600, 1200),
  // while DMRES_HIGH reads as (-4, 0).
  return TSize(cx, cx > 0 && (mode.dmFields & DM_YRESOLUTION) ? mode.dmYResolution : 0);
}

void TVqPrinter::SetQuality(const TSize& quality) {
  Require(pcPrintQuality, "TVqPrinter.SetQuality: PrintQuality is not Supported");
  TDeviceMode& mode = Settings();
  mode.dmPrintQuality = static_cast<std::int16_t>(quality.cx);
  // Keeps the value and its DM_YRESOLUTION flag in step, because GetQuality ignores a vertical
  // resolution without the flag. Going from (600, 600) to (-4, 0) clears both.
  if (quality.cx > 0) {
    mode.dmYResolution = static_cast<std::int16_t>(quality.cy);
    mode.dmFields |= DM_YRESOLUTION;
  } else {
    mode.dmYResolution = 0;
    mode.dmFields &= ~DM_YRESOLUTION;
  }
  // Raised on each call, even when the quality is unchanged.
  FModified = true;
}

int TVqPrinter::GetNumQualities() {
  Require(pcPrintQuality, "TVqPrinter.GetNumQualities: PrintQuality is not Supported");
  Update();
  RequireList(viResolutions, "TVqPrinter.GetNumQualities: No Quality Info Available");
  return static_cast<int>(FResolutions.size());
}

TSize TVqPrinter::GetQualities(int position) {
  Require(pcPrintQuality, "TVqPrinter.GetQualities: PrintQuality is not Supported");
  Update();
  RequireList(viResolutions, "TVqPrinter.GetQualities: No Quality Info Available");
  if (position < 0 || position >= GetNumQualities())
    throw EVqPrinterRangeError(AnsiString("TVqPrinter.GetQualities: Index is our of range"));
  return FResolutions[position];
}

// Measurements, in the printer's device pixels unless said otherwise.

TSize TVqPrinter::DeviceCaps(int x, int y) {
  CheckNoPrinter();
  const Printers::TPrinter* printer = Printers::Printer();
  // Pairs one capability for each axis. The values come from the printer object, not from the
  // settings copy.
  return TSize(printer->GetDeviceCaps(x), printer->GetDeviceCaps(y));
}

// The printable area only. GetPaperExtent gives the whole sheet, and GetOffset the distance from
// the sheet's corner to this area.
TSize TVqPrinter::GetPageExtent() { return DeviceCaps(HORZRES, VERTRES); }

TSize TVqPrinter::GetMMPageExtent() {
  const TSize mm = DeviceCaps(HORZSIZE, VERTSIZE);
  // The driver reports whole millimetres, so the tenths end in 0: 210 becomes 2100.
  return TSize(mm.cx * 10, mm.cy * 10);
}

TSize TVqPrinter::GetDPI() { return DeviceCaps(LOGPIXELSX, LOGPIXELSY); }

TSize TVqPrinter::GetPaperExtent() { return DeviceCaps(PHYSICALWIDTH, PHYSICALHEIGHT); }

TSize TVqPrinter::GetOffset() { return DeviceCaps(PHYSICALOFFSETX, PHYSICALOFFSETY); }

int TVqPrinter::GetColorBitCount() {
  const TSize bits = DeviceCaps(BITSPIXEL, PLANES);
  // Bits per pixel times colour planes, so 8 bits on 4 planes make 32.
  return bits.cx * bits.cy;
}

// The sheet in tenths of a millimetre at the current scale.
TSize TVqPrinter::GetMMPaperExtent() {
  const TSize paper = GetPaperExtent();
  const TSize dpi = GetDPI();
  const int scale = GetScale();
  return TSize(TenthsOfMillimetre(paper.cx, dpi.cx, scale), TenthsOfMillimetre(paper.cy, dpi.cy, scale));
}

// An inch is 254 tenths of a millimetre, and the factor 0.01 undoes the percentage. Working in
// long double keeps pixels * 254 from overflowing an int; only the end result is cut, not rounded.
// 4960 pixels at 600 dpi and scale 100 give 2099.73, so 2099; at scale 50 the result is 1049.
// dotsPerInch must not be zero.
int TenthsOfMillimetre(int pixels, int dotsPerInch, int scale) {
  return static_cast<int>(pixels * 254.0L * scale / dotsPerInch * 0.01L);
}

}  // namespace vp
}  // namespace zel
