/*
 * Holds what a connection line states, its relationship kind, names, roles, multiplicities and
 * template arguments, and leaves its geometry to a routing object chosen by the line kind.
 * Connection points, middle points, resizing and change notices pass straight to impl_. Arrow and
 * dash follow from the relationship but live in the routing, so SetRerationshipKind and
 * SetLineKind both end in ApplyArrow. Two further methods exchange the texts and the kind with an
 * association model, and labelRevision_ rises when role or multiplicity texts are set, so that
 * results derived from them can be recognised as stale.
 */
#include "drawing/DrawCnctLine.h"

#include <stdexcept>
#include <typeinfo>

#include "base/log/LogEntry.h"
#include "drawing/DrawCnctLineImplAbout.h"
#include "drawing/DrawCnctLineImplBreak.h"
#include "drawing/DrawCnctLineImplShortest.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/DrawRectObjectIF.h"
#include "model/classes/UmlAssociation.h"

namespace TUML {

namespace {

constexpr int kLabels = 6;
// Sizes the table and bounds the checks in RerationshipKindString and SetRerationshipKind. A row's
// index is the kind number exchanged with the model, so new rows belong at the end: index 2 stands
// for an open head on a dashed line.
constexpr int kKindCount = 9;

struct TKind {
  const char* text;
  std::uint8_t endArrow;
  std::uint8_t lineType;
};
// Arrow types of the arrow line: 3 filled diamond, 4 open head, 6 hollow
// triangle, 7 hollow diamond, 8 circle with a cross; line type 1 dashed.
const TKind kKindTable[kKindCount] = {
    {"２項関係", 0, 0},         {"２項関係（破線）", 0, 1},     {"依存関係", 4, 1},
    {"汎化関係", 6, 0},         {"集約関係", 7, 0},             {"コンポジット集約関係", 3, 0},
    {"実現関係", 6, 1},         {"インナークラス関係", 8, 0},   {"２項関係（矢印）", 4, 0},
};

// A copy of the routing of exactly its class; null for a class unknown here.
std::unique_ptr<CDrawCnctLineImplBase> CopyImpl(const CDrawCnctLineImplBase& impl) {
  // typeid matches the exact class. A dynamic_cast would also accept a class derived from one of
  // these, and the copy would then lose its derived part. A new routing class needs a branch here
  // as well as in MakeImpl.
  const std::type_info& type = typeid(impl);
  if (type == typeid(CDrawCnctLineImplShortest))
    return std::make_unique<CDrawCnctLineImplShortest>(static_cast<const CDrawCnctLineImplShortest&>(impl));
  if (type == typeid(CDrawCnctLineImplSmart))
    return std::make_unique<CDrawCnctLineImplSmart>(static_cast<const CDrawCnctLineImplSmart&>(impl));
  if (type == typeid(CDrawCnctLineImplBreak))
    return std::make_unique<CDrawCnctLineImplBreak>(static_cast<const CDrawCnctLineImplBreak&>(impl));
  if (type == typeid(CDrawCnctLineImplAbout))
    return std::make_unique<CDrawCnctLineImplAbout>(static_cast<const CDrawCnctLineImplAbout&>(impl));
  return nullptr;
}

}  // namespace

// MakeImpl is called while the line is still being constructed. It reads none of the line's
// members itself and just hands this to the routing; keep it so.
CDrawCnctLine::CDrawCnctLine() : impl_(MakeImpl(lkShortest)) {
  for (int i = 0; i < kLabels; ++i) InsertLabel(i, AnsiString());
}

CDrawCnctLine::CDrawCnctLine(const CDrawCnctLine& other)
    : CDrawColorObject(other),
      CDrawCnctIF(),
      CDrawLabelIF(other),
      IObjectView(),
      CUmlAssociationIF(other),
      rerationshipKind_(other.rerationshipKind_),
      lineKind_(other.lineKind_),
      associationName_(other.associationName_),
      stereotype_(other.stereotype_),
      visibility_(other.visibility_),
      multiplicity_(other.multiplicity_),
      role_(other.role_),
      templateArgs_(other.templateArgs_),
      labelFont_(other.labelFont_) {
  // The initialisers leave out impl_ because a routing belongs to one line: here it is cloned and
  // bound to the new line. If that throws, the construction fails as a whole.
  CopyCnctIF(other);
}

CDrawCnctLine::~CDrawCnctLine() = default;

AnsiString CDrawCnctLine::RerationshipKindString(int kind) {
  if (kind < 0 || kind >= kKindCount) throw std::invalid_argument("CDrawCnctLine::RerationshipKindString");
  return kKindTable[kind].text;
}

void CDrawCnctLine::CopyCnctIF(const CDrawCnctLine& other) {
  // The copy is made before the routing is replaced, so a failure leaves
  // the line with the routing it had.
  std::unique_ptr<CDrawCnctLineImplBase> copy = CopyImpl(*other.impl_);
  if (!copy) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLine::CopyCnctIF",
                     "##### CDrawCnctLine内で未知の実装クラスが出現した #####");
    throw std::runtime_error("CDrawCnctLine::CopyCnctIF : 道の実装クラスが出現");
  }
  // Set explicitly, so that the copy answers to this line whatever its copy constructor did with
  // the parent.
  copy->SetParentObject(this);
  impl_ = std::move(copy);
}

// kind must be one of the four enumerators, as an unmatched value would leave impl null for the
// call after the switch; SetLineKind therefore checks its number before converting it. The new
// routing knows nothing of the ends, arrow and line type of the one it replaces, so the caller
// carries them over.
std::unique_ptr<CDrawCnctLineImplBase> CDrawCnctLine::MakeImpl(LineKindType kind) {
  std::unique_ptr<CDrawCnctLineImplBase> impl;
  switch (kind) {
    case lkShortest:
      impl = std::make_unique<CDrawCnctLineImplShortest>();
      break;
    case lkSmart:
      impl = std::make_unique<CDrawCnctLineImplSmart>();
      break;
    case lkBreak:
      impl = std::make_unique<CDrawCnctLineImplBreak>();
      break;
    case lkAbout:
      impl = std::make_unique<CDrawCnctLineImplAbout>();
      break;
  }
  impl->SetParentObject(this);
  return impl;
}

// Reading and moving take different paths: these four getters use the Unbounded functions, while
// SetLeft and SetTop go to the routing.
int CDrawCnctLine::Left() const { return UnboundedLeft(); }
int CDrawCnctLine::Top() const { return UnboundedTop(); }
int CDrawCnctLine::Width() const { return UnboundedWidth(); }
int CDrawCnctLine::Height() const { return UnboundedHeight(); }
void CDrawCnctLine::SetLeft(int left) { impl_->SetLeft(left); }
void CDrawCnctLine::SetTop(int top) { impl_->SetTop(top); }
// The forwarding functions use impl_ without a null check: both constructors set it, and
// CopyCnctIF and SetLineKind replace it only with a finished routing.
bool CDrawCnctLine::HasCnnPnt() const { return impl_->HasCnnPnt(); }
int CDrawCnctLine::CnnPntCnt() const { return impl_->CnnPntCnt(); }
TPoint CDrawCnctLine::CnnPnt(int index) const { return impl_->CnnPnt(index); }
int CDrawCnctLine::HitTestCnnPnt(int x, int y, int zoom) const { return impl_->HitTestCnnPnt(x, y, zoom); }
int CDrawCnctLine::ResizePntCnt() const { return impl_->ResizePntCnt(); }
TPoint CDrawCnctLine::ResizePnt(int index) const { return impl_->ResizePnt(index); }
CDrawObject::ObjectResizePntType CDrawCnctLine::ResizePntType(int index) const { return impl_->ResizePntType(index); }
void CDrawCnctLine::DoResize(int index, int x, int y, int zoom) { impl_->DoResize(index, x, y, zoom); }
void CDrawCnctLine::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom) {
  impl_->DoResizeEx(index, target, end, zoom);
}
void CDrawCnctLine::SelectResizePnt(int index) { impl_->SelectResizePnt(index); }

void CDrawCnctLine::Relationship(std::deque<AnsiString>& ids) const {
  CDrawColorObject::Relationship(ids);
  // Each end adds exactly one entry, an empty one if it is not connected, so the last two entries
  // are the start's and the end's in that order.
  for (const int end : {0, 1}) {
    CDrawCnctInfo info;
    ids.push_back(impl_->CnctPnt(end, &info) ? info.ObjID() : AnsiString());
  }
}

void CDrawCnctLine::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                void* data) {
  impl_->OnChangedID(source, oldID, newID, data);
}

void CDrawCnctLine::OnChanged(CDrawColleague* changed, bool deleted, void* data) {
  impl_->OnChanged(changed, deleted, data);
}

void CDrawCnctLine::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) { impl_->ChangeCnctPnt(pntID, end); }
bool CDrawCnctLine::CnctPnt(int pntID, CDrawCnctInfo* out) const { return impl_->CnctPnt(pntID, out); }
void CDrawCnctLine::DeleteCnctPnt(int pntID) { impl_->DeleteCnctPnt(pntID); }
void CDrawCnctLine::DeleteDrawObject(const AnsiString& objID) { impl_->DeleteDrawObject(objID); }
void CDrawCnctLine::DeleteCnctPntAll() { impl_->DeleteCnctPntAll(); }
int CDrawCnctLine::CountPntID() const { return impl_->CountPntID(); }
int CDrawCnctLine::FirstPntID() const { return impl_->FirstPntID(); }
int CDrawCnctLine::NextPntID(int pntID) const { return impl_->NextPntID(pntID); }
void CDrawCnctLine::SetMiddlePoint(int index, const TPoint& point) { impl_->SetMiddlePoint(index, point); }
TPoint CDrawCnctLine::MiddlePoint(int index) const { return impl_->MiddlePoint(index); }
int CDrawCnctLine::MiddlePointCount() const { return impl_->MiddlePointCount(); }
void CDrawCnctLine::InsertMiddlePoint(int index, const TPoint& point) { impl_->InsertMiddlePoint(index, point); }
void CDrawCnctLine::DeleteMiddlePoint(int index) { impl_->DeleteMiddlePoint(index); }

AnsiString CDrawCnctLine::GetKindName() const { return "コネクタ"; }
int CDrawCnctLine::GetKind() const { return 14; }

void CDrawCnctLine::SetToAssociationModel(CUmlAssociation* model) {
  if (!model) throw std::invalid_argument("CDrawCnctLine::SetToAssociationModel model==NULL");
  model->SetAssociationName(associationName_);
  model->_stereotype = stereotype_;
  model->_rerationshipKind = static_cast<std::int8_t>(rerationshipKind_);
  model->UpdateObjectName();
  model->SetVisibility(visibility_);
  for (int end = 0; end < 2; ++end) {
    for (int which = 0; which < 2; ++which) model->_multiplicity[end][which] = Multiplicity(end, which);
    model->_role[end] = role_[end];
  }
  // Emptied first, so that a longer list held by the model before leaves no arguments behind.
  model->_templateArgs.clear();
  for (std::size_t i = 0; i < templateArgs_.size(); ++i)
    model->SetTemplateArg(static_cast<int>(i), templateArgs_[i]);
}

void CDrawCnctLine::SetFromAssociationModel(const CUmlAssociation* model) {
  if (!model) throw std::invalid_argument("CDrawCnctLine::SetFromAssociationModel model==NULL");
  // Raised here because the name, stereotype and roles are assigned directly below, past SetRole
  // and its count. The four SetMultiplicity calls raise it again.
  ++labelRevision_;
  associationName_ = model->GetAssociationName();
  stereotype_ = model->_stereotype;
  // The setter is used so that the arrow changes with the kind. The cast turns a negative number
  // into a large one, -1 into 255, which the setter's range check then refuses with an exception.
  SetRerationshipKind(static_cast<unsigned char>(model->_rerationshipKind));
  SetVisibility(model->_visibility);
  for (int end = 0; end < 2; ++end) {
    for (int which = 0; which < 2; ++which) SetMultiplicity(end, which, model->_multiplicity[end][which]);
    role_[end] = model->_role[end];
  }
  // With the list empty, each i equals the count and SetTemplateArg appends. Without the clear,
  // going from three arguments to one would keep the old second and third.
  templateArgs_.clear();
  for (std::size_t i = 0; i < model->_templateArgs.size(); ++i)
    SetTemplateArg(static_cast<int>(i), model->_templateArgs[i]);
}

void CDrawCnctLine::SetRerationshipKind(unsigned char kind) {
  // Checked before the value is stored, because ApplyArrow indexes the table without a check of
  // its own.
  if (kind >= kKindCount) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLine::SetRerationshipKind", "##### 不正な関係の種類 #####");
    throw std::invalid_argument("CDRawCnctLine::SetRerationshipKind");
  }
  rerationshipKind_ = kind;
  ApplyArrow();
}

// Copies the table's arrow and line type for the present kind into the routing; kind 6, for
// example, sends arrow type 6 and line type 1. The start arrow is not touched. A routing fresh
// from MakeImpl needs this call as much as a changed kind does.
void CDrawCnctLine::ApplyArrow() {
  impl_->SetEndArrowType(kKindTable[rerationshipKind_].endArrow);
  impl_->SetLineType(kKindTable[rerationshipKind_].lineType);
}

void CDrawCnctLine::SetLineKind(unsigned char kind) {
  // Setting the same kind again keeps the present routing, middle points included.
  if (kind == lineKind_) return;
  // Relies on lkAbout being the last enumerator.
  if (kind > lkAbout) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLine::SetLineKind", "##### 未知の線の結び方を受け取った #####");
    throw std::invalid_argument("CDRawCnctLine::SetLineKind");
  }
  const LineKindType oldKind = lineKind_;
  const LineKindType newKind = static_cast<LineKindType>(kind);
  CDrawCnctInfo ends[2];
  bool present[2];
  // The ends must be read out now, since the old routing is destroyed when impl_ is assigned. Only
  // these two ends are carried over; middle points are not.
  for (int id = 0; id < 2; ++id) present[id] = impl_->CnctPnt(id, &ends[id]);
  impl_ = MakeImpl(newKind);
  // Changed only after MakeImpl has succeeded, so a failure there leaves kind and routing
  // matching.
  lineKind_ = newKind;
  const bool intoAbout = oldKind != lkAbout && newKind == lkAbout;
  const bool outOfAbout = oldKind == lkAbout && newKind != lkAbout;
  for (int id = 0; id < 2; ++id) {
    if (!present[id]) continue;
    const CDrawObject* figure = GetObjectA(ends[id].ObjID());
    // Ends are converted only when the kind changes into or out of lkAbout, and only at a figure
    // that is found and has style 0; the rest go over as read. A figure 1000 wide and 600 high
    // gives the position (500, 300).
    if (figure && figure->CnnPntStyle() == 0) {
      // The centre relative to the figure's corner.
      if (intoAbout) ends[id].SetPosition(TPoint(figure->Width() / 2, figure->Height() / 2));
      if (outOfAbout) ends[id].SetCnctPnt(0);
    }
    impl_->ChangeCnctPnt(id, ends[id]);
  }
  ApplyArrow();
}

// Writes each connection point back through ChangeCnctPnt with the value just read, so that the
// routing takes up its ends anew.
void CDrawCnctLine::UpdateCnctPnt() {
  if (!UmlScreen()) return;
  for (int id = FirstPntID(); id != -1;) {
    CDrawCnctInfo end;
    if (CnctPnt(id, &end)) ChangeCnctPnt(id, end);
    // The walk ends at -1; a routing that answers with the same id again would otherwise keep it
    // going forever.
    const int next = NextPntID(id);
    if (next == id) break;
    id = next;
  }
}

AnsiString CDrawCnctLine::Multiplicity(int end, int which) const {
  // The texts lie flat, two for each end, so end 1 with which 0 is index 2. End 0 with which 2
  // would land there too, hence the separate check; a bad index from end is left to at(), which
  // throws std::out_of_range.
  if (which < 0 || which > 1) throw std::out_of_range("CDrawCnctLine::Multiplicity");
  return multiplicity_.at(end * 2 + which);
}

void CDrawCnctLine::SetMultiplicity(int end, int which, const AnsiString& text) {
  if (which < 0 || which > 1) throw std::out_of_range("CDrawCnctLine::SetMultiplicity");
  multiplicity_.at(end * 2 + which) = text;
  ++labelRevision_;
}

AnsiString CDrawCnctLine::Role(int end) const { return role_.at(end); }

void CDrawCnctLine::SetRole(int end, const AnsiString& role) {
  // at() throws on a bad end before the counter moves, so a refused call does not change the
  // revision.
  role_.at(end) = role;
  ++labelRevision_;
}

void CDrawCnctLine::SetTemplateArg(int i, const AnsiString& value) {
  const int count = static_cast<int>(templateArgs_.size());
  // An index equal to the count appends, which keeps the list free of gaps: with two arguments, 1
  // replaces, 2 appends and 3 throws.
  if (i < 0 || i > count) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLine::SetTemplateArg", "i=%d", i);
    throw std::invalid_argument("引数が大きい");
  }
  if (i == count)
    templateArgs_.push_back(value);
  else
    templateArgs_[i] = value;
}

}  // namespace TUML
