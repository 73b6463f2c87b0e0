/*
 * Owns one font and a fill flag, and moves the font to and from a property list. Copies never
 * share a font: the properties are copied from one font object to the other. Restoring begins with
 * a reset, so whatever the list lacks takes the default and not the value held before.
 */
#include "drawing/DrawTextObjectImpl.h"

#include "graphics/TFont.h"
#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

// One face with Japanese glyphs on Debian (fonts-noto-cjk), for every new holder.
const char kDefaultFace[] = "Noto Sans CJK JP";

const char kFontGroup[] = "Font";
const char kFontName[] = "FontName";
const char kFontSize[] = "FontSize";
const char kFontColor[] = "FontColor";
const char kFontAttr[] = "FontAttr";

struct TStyleKey {
  const char* key;
  TFontStyle style;
};
// Saving and restoring both walk this table, so a style added here is handled by both.
const TStyleKey kStyles[] = {{"FontAttrBold", fsBold},
                             {"FontAttrItalic", fsItalic},
                             {"FontAttrUnderline", fsUnderline},
                             {"FontAttrStrikeOut", fsStrikeOut}};

// Just these four properties survive a copy, an assignment or a reset; another one in use has to
// be added here.
void CopyFont(const TFont& from, TFont& to) {
  to.SetName(from.GetName());
  to.SetSize(from.GetSize());
  to.SetColor(from.GetColor());
  to.SetStyle(from.GetStyle());
}

}  // namespace

// The size is not set here, so a new holder has the one TFont starts with.
CDrawTextObjectImpl::CDrawTextObjectImpl() : font_(std::make_unique<TFont>()) {
  font_->SetName(kDefaultFace);
  font_->SetColor(TColor(0));
  font_->SetStyle(TFontStyles());
}

CDrawTextObjectImpl::CDrawTextObjectImpl(const CDrawTextObjectImpl& other)
    : font_(std::make_unique<TFont>()), fillBG_(other.fillBG_) {
  CopyFont(*other.font_, *font_);
}

// The font object stays the same and only its properties change, so pointers to it remain valid.
CDrawTextObjectImpl& CDrawTextObjectImpl::operator=(const CDrawTextObjectImpl& other) {
  if (this == &other) return *this;
  fillBG_ = other.fillBG_;
  CopyFont(*other.font_, *font_);
  return *this;
}

CDrawTextObjectImpl::~CDrawTextObjectImpl() = default;

// Goes through the assignment, so the fill flag is reset along with the font.
void CDrawTextObjectImpl::ResetFont() { *this = CDrawTextObjectImpl(); }

AnsiString CDrawTextObjectImpl::FontName() const { return font_->GetName(); }

bool CDrawTextObjectImpl::RestoreFont(const TZelPropertyDataList* list) {
  ResetFont();
  const zx::CXmlElement* group = list->FindPropDataElement(kFontGroup);
  // A list without a font group is accepted and leaves the defaults.
  if (!group) return true;
  if (const zx::CXmlElement* value = list->FindPropDataElement(kFontName, group))
    font_->SetName(PropertyValue::Text(value));
  if (const zx::CXmlElement* value = list->FindPropDataElement(kFontSize, group))
    font_->SetSize(PropertyValue::Int(value));
  if (const zx::CXmlElement* value = list->FindPropDataElement(kFontColor, group))
    font_->SetColor(PropertyValue::Color(value));
  if (const zx::CXmlElement* attr = list->FindPropDataElement(kFontAttr, group)) {
    TFontStyles styles = font_->GetStyle();
    for (const TStyleKey& s : kStyles) {
      const zx::CXmlElement* value = list->FindPropDataElement(s.key, attr);
      // The reset cleared the styles, so a missing key means off: with only "FontAttrBold" present
      // and true, the result is bold alone.
      if (!value) continue;
      if (PropertyValue::Bool(value))
        styles << s.style;
      else
        styles >> s.style;
    }
    font_->SetStyle(styles);
  }
  return true;
}

bool CDrawTextObjectImpl::SaveFont(TZelPropertyDataList* list, bool withStyle) const {
  zx::CXmlElement* group = list->GetPropDataElementEx(kFontGroup);
  PropertyValue::SetText(list, kFontName, font_->GetName(), group);
  PropertyValue::SetInt(list, kFontSize, font_->GetSize(), group);
  PropertyValue::SetColor(list, kFontColor, font_->GetColor(), group);
  // Without the style group, a later RestoreFont yields a font with no styles.
  if (withStyle) {
    zx::CXmlElement* attr = list->GetPropDataElementEx(kFontAttr, group);
    const TFontStyles styles = font_->GetStyle();
    for (const TStyleKey& s : kStyles) PropertyValue::SetBool(list, s.key, styles.Contains(s.style), attr);
  }
  return true;
}

}  // namespace TUML
