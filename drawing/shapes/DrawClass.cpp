/*
 * Draws, sizes and stores a box that shows a class: title lines, then an attribute area and an
 * operation area, each below a separator. The members are not held here: drawing and fitting both
 * fetch the model through ClassModel and build the title lines with MakeTitles, so the two agree
 * on the text. Drawing shares out a given height with SplitBody and stops where the room ends,
 * while JustFit goes the other way and derives the size from the texts. Saving and restoring cover
 * the names, size, view flags and font, and one flag table serves both.
 */
#include "drawing/shapes/DrawClass.h"

#include <algorithm>
#include <string>

#include "app/core/IProjectData.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/shapes/LentScreen.h"
#include "drawing/shapes/RequiredKeys.h"
#include "drawing/shapes/ShapeTextLine.h"
#include "drawing/shapes/ViewFlags.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

const char kInterface[] = "interface";

// Lengths are in hundredths of a pixel, so 4000 is 40 pixels.
constexpr int kMinHeight = 4000;
constexpr int kMinHeightWithStereotype = 6000;
constexpr int kTitleAllowance = 1600;
constexpr int kTitleInset = 100;
constexpr int kMemberInset = 200;
constexpr int kTitleSpace = 200;
constexpr int kNameGap = 400;
constexpr int kAreaTop = 200;
constexpr int kOperationAreaBottom = 100;
constexpr int kLineSpacing = 100;
// Upper bound for a fitted width or height before the margins are added, which keeps the sums
// within int.
constexpr int kFitCap = 1000000;

// The stereotype line ("<<s>>", empty for none) and the name line.
struct CTitles {
  AnsiString stereotype;
  AnsiString name;
  bool italic = false;
};

}  // namespace

CDrawClass::CDrawClass() : CDrawStoredBox(MinWidth, kMinHeight) {}

CDrawClass::~CDrawClass() = default;

AnsiString CDrawClass::GetKindName() const { return "クラス"; }

int CDrawClass::MinHeight() const { return m_sStereotype.IsEmpty() ? kMinHeight : kMinHeightWithStereotype; }

// Half of what the minimum height leaves below the titles, at 1600 per title line: (4000 - 1600) /
// 2 = 1200 without a stereotype of the box's own, (6000 - 3200) / 2 = 1400 with one.
int CDrawClass::MinAttAreaHeight() const {
  return (MinHeight() - kTitleAllowance * (m_sStereotype.IsEmpty() ? 1 : 2)) / 2;
}

int CDrawClass::MinMtdAreaHeight() const { return MinAttAreaHeight(); }

AnsiString CDrawClass::FullName() const { return m_sPackageName + "::" + m_sClassName; }

// Looks the model up by project and full name on each call. The result is either the project's own
// model or the shared empty one, so callers can loop over its members without a null test.
const CUmlClassModel& CDrawClass::ClassModel() {
  static const CUmlClassModel empty;
  const CUmlScreenModel* screen = UmlScreen();
  // A box without a project takes the name from its screen the first time one is there, and keeps
  // it from then on. Until then the lookup yields the empty model.
  if (m_PrjID.GetProjectName().IsEmpty() && screen) m_PrjID = CPrjDataNameID(screen->ProjectName, AnsiString());
  if (m_PrjID.GetProjectName().IsEmpty() || !g_ProjectData) return empty;
  const CUmlClassModel* model = g_ProjectData->GetClassModel(m_PrjID, FullName());
  return model ? *model : empty;
}

// With the screen in "A", the path "A::B" becomes "B" and "A" becomes empty. "AB::C" stays whole,
// because the "::" is part of the prefix compared. A null screen counts as an empty package name.
AnsiString CDrawClass::RelativePackage(const AnsiString& path, const CUmlScreenModel* screen) {
  const AnsiString package = screen ? screen->GetPackageName() : AnsiString();
  if (path == package) return AnsiString();
  const std::string text(path.c_str(), path.Length());
  const std::string prefix = std::string(package.c_str(), package.Length()) + "::";
  if (text.compare(0, prefix.size(), prefix) == 0) {
    const std::string rest = text.substr(prefix.size());
    return AnsiString(rest.data(), static_cast<int>(rest.size()));
  }
  return path;
}

namespace {

// The box's own stereotype wins over the model's. Only the exact text "interface", from either
// source, turns the name italic.
CTitles MakeTitles(const CDrawClass& box, const CUmlClassModel& model, const CUmlScreenModel* screen) {
  CTitles titles;
  const AnsiString stereotype = box.m_sStereotype.IsEmpty() ? model.Stereotype() : box.m_sStereotype;
  if (!stereotype.IsEmpty()) titles.stereotype = "<<" + stereotype + ">>";
  titles.italic = stereotype == kInterface;
  titles.name = box.m_sClassName;
  if (box.m_bViewPackage) {
    AnsiString prefix = CDrawClass::RelativePackage(box.m_sPackageName, screen);
    // The " : " is added only between two texts that are there: "A::B" and "C" give "A::B : C",
    // while an empty relative package leaves just "C".
    if (!prefix.IsEmpty() && !box.m_sClassName.IsEmpty()) prefix += " : ";
    titles.name = prefix + box.m_sClassName;
  }
  return titles;
}

bool IsVirtual(const CUmlClassModelMethod& method) { return method._virtual || method._pureVirtual; }

}  // namespace

AnsiString CDrawClass::StereotypeLine() { return MakeTitles(*this, ClassModel(), UmlScreen()).stereotype; }

AnsiString CDrawClass::NameLine() { return MakeTitles(*this, ClassModel(), UmlScreen()).name; }

void CDrawClass::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  DrawRect(canvas, origin, area, Left(), Top(), Width(), Height());
  DrawContents(canvas, origin, area);
  // Also when the contents stop early: a selected box must look selected.
  if (selected_) DrawFocusRect(canvas, origin);
}

// Works downwards with two running values: y is the top of the next item and rest the height still
// free. Each step that moves y must take the same amount off rest, or the later cuts no longer
// match the box.
void CDrawClass::DrawContents(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  const CUmlClassModel& model = ClassModel();
  CUmlScreenModel* screen = UmlScreen();
  CShapeTextLine line(*this, m_Font, screen, canvas, origin, area);
  const CTitles titles = MakeTitles(*this, model, screen);
  const int L = Left(), T = Top(), W = Width(), H = Height();

  int y = T;
  // One line spacing more than the box's height, so below the titles rest is the body height plus
  // 100.
  int rest = H + kLineSpacing;
  line.SetAlignH(0);
  if (!titles.stereotype.IsEmpty()) {
    line.SetStyle(fsBold, true);
    y += kTitleSpace;
    rest -= kTitleSpace;
    const int lh = std::min(line.LineHeight(titles.stereotype), rest);
    line.Draw(titles.stereotype, L + kTitleInset, y, W - 2 * kTitleInset, lh);
    line.SetStyle(fsBold, false);
    y += lh;
    rest -= lh;
  }
  line.SetStyle(fsBold, true);
  y += kTitleSpace;
  rest -= kTitleSpace;
  const int lh = std::min(line.LineHeight(titles.name), rest);
  // Without room for the name nothing is drawn and y stays, but the gap below is still taken off,
  // which leads to the return before the first separator.
  if (lh > 0) {
    line.SetStyle(fsItalic, titles.italic);
    line.Draw(titles.name, L + kTitleInset, y, W - 2 * kTitleInset, lh);
    y += lh;
    rest -= lh;
  }
  // Bold and italic go off before the members are measured and drawn with the same text line.
  line.SetStyle(fsBold, false);
  line.SetStyle(fsItalic, false);

  y += kNameGap;
  rest -= kNameGap;
  if (rest <= 0) return;
  DrawSeparator(canvas, origin, area, y);

  const int nA = static_cast<int>(model._attributes.size());
  const int nM = static_cast<int>(model._methods.size());
  int a = 0, o = 0;
  SplitBody(T + H - y, nA, nM, a, o);

  const int y2 = y + a;
  line.SetAlignH(1);
  int ya = y + kAreaTop;
  a = std::min(a, rest);
  int avail = a - kAreaTop;
  // The last attribute that still finds some room is drawn with its height cut to what is left,
  // and then avail drops to zero or below and ends the loop. Hidden attributes skip the loop but
  // keep their area.
  for (int i = 0; m_bViewAttr && i < nA && avail > 0; ++i) {
    const CUmlClassModelAttribute& attribute = model._attributes[i];
    const AnsiString text = attribute.ToDisplayString(m_bViewAttrType);
    const int h = line.LineHeight(text);
    line.SetStyle(fsUnderline, attribute._classScope);
    line.Draw(text, L + kMemberInset, ya, W - kMemberInset - kTitleInset, std::min(avail, h) + kLineSpacing);
    ya += h + kLineSpacing;
    avail -= h + kLineSpacing;
  }
  line.SetStyle(fsUnderline, false);

  rest -= a;
  // A body lower than the operations' minimum can make the attribute area negative, which would
  // put the second separator above the first. Drawing ends here in that case, as it does when no
  // height is left.
  if (rest <= 0 || y2 < y) return;
  DrawSeparator(canvas, origin, area, y2);

  int ym = y2 + kAreaTop;
  o = std::min(o, rest);
  // The operations also keep 100 free at the bottom, on top of the 200 above their first line.
  avail = o - kAreaTop - kOperationAreaBottom;
  for (int j = 0; m_bViewOper && j < nM && avail > 0; ++j) {
    const CUmlClassModelMethod& method = model._methods[j];
    const AnsiString text = method.ToDisplayString(m_bViewOperArg, m_bViewOperRet);
    const int h = line.LineHeight(text);
    // Both styles are set anew for each operation, since the text line keeps them from one
    // operation to the next.
    line.SetStyle(fsUnderline, method._classScope);
    line.SetStyle(fsItalic, IsVirtual(method));
    line.Draw(text, L + kMemberInset, ym, W - kMemberInset - kTitleInset, std::min(avail, h) + kLineSpacing);
    ym += h + kLineSpacing;
    avail -= h + kLineSpacing;
  }
}

void CDrawClass::DrawSeparator(TCanvas* canvas, const TPoint& origin, const TRect& area, int y) {
  CDrawArrowLine separator;
  separator.SetStartPoint(Left(), y);
  // Ends on the last unit inside the box, as the left edge itself counts as the first.
  separator.SetEndPoint(Left() + Width() - 1, y);
  DrawInShapeColors(separator, *this, canvas, origin, area);
}

// With both kinds shown, the body is shared in proportion to the member counts, then the smaller
// area is raised to its minimum at the other's cost. For a body of 5000, one attribute and four
// operations, a = 1000 is raised to 1200 and o falls from 4000 to 3800. With one kind shown, the
// other area gets its minimum and the shown one the remainder. With none, the body is halved.
void CDrawClass::SplitBody(int body, int nA, int nM, int& a, int& o) const {
  const int minA = MinAttAreaHeight(), minM = MinMtdAreaHeight();
  a = minA;
  o = minM;
  const bool showsAttributes = m_bViewAttr && nA > 0;
  const bool showsOperations = m_bViewOper && nM > 0;
  if (showsAttributes && showsOperations) {
    // The product is formed in 64 bits because count times height can exceed int.
    a = static_cast<int>(static_cast<long long>(nA) * body / (nA + nM));
    o = body - a;
    if (a < minA) {
      o -= minA - a;
      a = minA;
    } else if (o < minM) {
      a -= minM - o;
      o = minM;
    }
  }
  if (showsAttributes) {
    a = body - o;
  } else if (showsOperations) {
    o = body - a;
  } else {
    a = body / 2;
    o = body - a;
  }
}

// Adds up the heights and takes the widest text, in the same styles that set bold for titles and
// italic for virtual operations. Heights are summed as long long and capped before they are
// narrowed to int.
void CDrawClass::JustFit(TCanvas* canvas) {
  if (!canvas) return;
  const CUmlClassModel& model = ClassModel();
  CUmlScreenModel* screen = UmlScreen();
  CShapeTextLine line(*this, m_Font, screen, canvas, TPoint(0, 0), TRect());
  const CTitles titles = MakeTitles(*this, model, screen);
  long long h = 0;
  int w = 0;
  line.SetStyle(fsBold, true);
  if (!titles.stereotype.IsEmpty()) {
    h += kTitleSpace + line.LineHeight(titles.stereotype);
    w = std::max(w, line.TextWidth(titles.stereotype));
  }
  h += kTitleSpace + line.LineHeight(titles.name);
  w = std::max(w, line.TextWidth(titles.name));
  line.SetStyle(fsBold, false);
  h += kNameGap;

  const long long nA = static_cast<long long>(model._attributes.size());
  const long long nM = static_cast<long long>(model._methods.size());
  // One measure stands for every member line.
  const long long memberLine = (line.RawTextHeight("Test") + 2) * 100LL;
  // An area that is hidden or has no members keeps its minimum height.
  long long a = MinAttAreaHeight(), o = MinMtdAreaHeight();
  if (m_bViewAttr && nA > 0) a = memberLine * nA + kAreaTop;
  if (m_bViewOper && nM > 0) o = memberLine * nM + kAreaTop;
  h += a + o + kAreaTop;
  if (m_bViewAttr)
    for (const CUmlClassModelAttribute& attribute : model._attributes)
      w = std::max(w, line.TextWidth(attribute.ToDisplayString(m_bViewAttrType)));
  h += kAreaTop + kOperationAreaBottom;
  if (m_bViewOper)
    for (const CUmlClassModelMethod& method : model._methods) {
      line.SetStyle(fsItalic, IsVirtual(method));
      w = std::max(w, line.TextWidth(method.ToDisplayString(m_bViewOperArg, m_bViewOperRet)));
    }
  const int fittedH = static_cast<int>(std::min<long long>(h, kFitCap)) + kTitleSpace;
  const int fittedW = std::min(w, kFitCap) + kMemberInset + kTitleInset;
  // The fitted size goes through the setters, so the box's minimum still applies to short texts.
  SetWidth(fittedW);
  SetHeight(fittedH);
}

// Pairs each stored name with the address of its flag, so that saving reads and restoring writes
// through the same table. The pointers lead into this box and must not outlive it.
std::array<CViewFlag, 6> CDrawClass::ViewFlags() {
  return {{{PROP_ViewPackage, &m_bViewPackage},
           {PROP_ViewAttr, &m_bViewAttr},
           {PROP_ViewAttrType, &m_bViewAttrType},
           {PROP_ViewOper, &m_bViewOper},
           {PROP_ViewOperArg, &m_bViewOperArg},
           {PROP_ViewOperRet, &m_bViewOperRet}}};
}

void CDrawClass::OnChangeModel(const CPrjDataID* dictionary, const AnsiString& modelName, bool) {
  CUmlScreenModel* screen = UmlScreen();
  if (!screen || !dictionary) return;
  // Called for its side effect: a box that has not yet been drawn may still lack its project name,
  // and the comparison below would then miss the change.
  ClassModel();
  if (dictionary->GetProjectName() == m_PrjID.GetProjectName() && modelName == FullName())
    screen->RedrawObject(this);
}

bool CDrawClass::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawClass::OnSaveInstance")
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawClass);
    PropertyValue::SetText(list, PROP_ClassName, m_sClassName);
    PropertyValue::SetText(list, PROP_PackageName, m_sPackageName);
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    PropertyValue::SetText(list, PROP_Stereotype, m_sStereotype);
    SaveViewFlags(list, PROP_ViewFlags, ViewFlags());
    return m_Font.SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawClass::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawClass::OnRestoreInstance")
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    static const char* const keys[] = {PROP_ClassName, PROP_PackageName, PROP_Width, PROP_Height};
    const zx::CXmlElement* values[4];
    // All four keys must be present before any of them is applied, so a missing one leaves the
    // names and size as they were. The values come in the order of the keys.
    if (!FindRequiredKeys(list, keys, values)) return false;
    m_sClassName = PropertyValue::Text(values[0]);
    m_sPackageName = PropertyValue::Text(values[1]);
    SetWidth(PropertyValue::Int(values[2]));
    // The minimum in force is that of the stereotype held before: files
    // written that way must come back unchanged.
    SetHeight(PropertyValue::Int(values[3]));
    const zx::CXmlElement* stereotype = list->FindPropDataElement(PROP_Stereotype);
    // The stereotype is optional: when it is absent, the one held before is cleared.
    m_sStereotype = stereotype ? PropertyValue::Text(stereotype) : AnsiString();
    RestoreViewFlags(list, PROP_ViewFlags, ViewFlags());
    return m_Font.RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
