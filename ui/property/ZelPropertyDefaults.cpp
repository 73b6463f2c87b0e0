// Filling a data tree from its schema.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log/LogEntry.h"
#include "ui/property/PropertyIndex.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace zel::propxml;
using namespace zel::proptree;

namespace {

using zel::proptree::CPropertyIndex;

// The most elements one default filling may create. Minimum counts multiply
// through nested structures, so a small schema could ask for millions; such
// a schema is refused before anything is made.
constexpr std::int64_t kMaxDefaultElements = 1000000;

bool IsStruct(const zx::CXmlElement& def) { return def.GetAttValue(TreeNames().type) == TreeNames().typeStruct; }

// What a definition asks of the filling.
struct CRule {
  zelstr::CZelStrW name;
  int minCount = 0;
  bool isStruct = false;
  bool applies = false;  // false: the definition gives no default, and the rest is not read
};

CRule RuleOf(const zx::CXmlElement& def) {
  const CTreeNames& names = TreeNames();
  CRule rule;
  rule.isStruct = IsStruct(def);
  // Most definitions of the shipped schemas give no default: they are told
  // apart without reading the rest.
  rule.applies = rule.isStruct || def.IsExistAtt(names.initData);
  if (!rule.applies) return rule;
  rule.minCount = def.IsExistAtt(names.minCount) ? def.GetAtt(names.minCount).ToInt() : 1;
  rule.applies = rule.minCount != 0 || rule.isStruct;
  rule.name = def.GetAttValue(names.name);
  return rule;
}

// The definitions below a schema element (the root or a structure) that
// give defaults, with their rules, read once per filling: the values of a structure repeat its
// members, and a diagram's objects the same structures.
class CRuleBook {
 public:
  using CDefs = std::vector<std::pair<const zx::CXmlElement*, CRule>>;

  const CDefs& Below(const zx::CXmlElement& parent) {
    const auto found = m_below.find(&parent);
    if (found != m_below.end()) return found->second;
    CDefs defs;
    // Definitions that give no default are left out: they ask for nothing.
    FindChild(parent, TreeNames().definition, [&](const zx::CXmlElement& def) {
      CRule rule = RuleOf(def);
      if (rule.applies) defs.emplace_back(&def, std::move(rule));
      return false;
    });
    return m_below.emplace(&parent, std::move(defs)).first->second;
  }

 private:
  std::unordered_map<const zx::CXmlElement*, CDefs> m_below;
};

// Counts stop just above the bound, so that no product overflows.
std::int64_t Capped(std::int64_t n) { return std::min(n, kMaxDefaultElements + 1); }

std::int64_t CountMembers(const zx::CXmlElement& def, const zx::CXmlElement* pValue, CRuleBook& book);

// Elements that filling def into the parent of index would create, at most
// one more than the bound; a null index stands for a new, empty value.
std::int64_t CountOne(const zx::CXmlElement& def, const CRule& rule, const CPropertyIndex* pIndex, CRuleBook& book) {
  if (!rule.applies) return 0;
  const zx::CXmlElement* pProp = pIndex ? pIndex->Find(rule.name) : nullptr;
  std::int64_t count = pProp ? 0 : 1;
  std::int64_t existing = 0;
  if (pProp) {
    for (const zx::CXmlElement* pValue = pProp->GetFirstChildElement(TreeNames().value); pValue;
         pValue = pValue->GetNextElement(TreeNames().value)) {
      ++existing;
      if (rule.isStruct) count = Capped(count + CountMembers(def, pValue, book));
      if (count > kMaxDefaultElements) return count;
    }
  }
  const std::int64_t missing = std::max<std::int64_t>(0, rule.minCount - existing);
  if (missing > 0) count = Capped(count + missing * (1 + (rule.isStruct ? CountMembers(def, nullptr, book) : 0)));
  return count;
}

// Elements that filling every definition of defs into the parent of index
// would create, as CountOne counts.
std::int64_t CountAll(const CRuleBook::CDefs& defs, const CPropertyIndex* pIndex, CRuleBook& book) {
  std::int64_t count = 0;
  for (std::size_t i = 0; i < defs.size() && count <= kMaxDefaultElements; ++i)
    count = Capped(count + CountOne(*defs[i].first, defs[i].second, pIndex, book));
  return count;
}

std::int64_t CountMembers(const zx::CXmlElement& def, const zx::CXmlElement* pValue, CRuleBook& book) {
  const std::unique_ptr<CPropertyIndex> pIndex(pValue ? new CPropertyIndex(*pValue) : nullptr);
  return CountAll(book.Below(def), pIndex.get(), book);
}

void FillOne(const zx::CXmlElement& def, const CRule& rule, zx::CXmlElement& parent, CPropertyIndex& index,
             CRuleBook& book);

void FillMembers(const zx::CXmlElement& def, zx::CXmlElement& value, CRuleBook& book) {
  CPropertyIndex index(value);
  for (const auto& member : book.Below(def)) FillOne(*member.first, member.second, value, index, book);
}

void FillOne(const zx::CXmlElement& def, const CRule& rule, zx::CXmlElement& parent, CPropertyIndex& index,
             CRuleBook& book) {
  if (!rule.applies) return;
  const CTreeNames& names = TreeNames();
  const zelstr::CZelStrW initData = def.GetAttValue(names.initData);
  zx::CXmlElement* pProp = index.FindOrAppend(parent, rule.name);
  if (rule.isStruct) {
    for (zx::CXmlElement* pValue = pProp->GetFirstChildElement(names.value); pValue;
         pValue = pValue->GetNextElement(names.value)) {
      FillMembers(def, *pValue, book);
    }
  }
  for (int count = pProp->GetElementCount(names.value); count < rule.minCount; ++count) {
    zx::CXmlElement* pValue = AppendChild(*pProp, kValue);
    if (rule.isStruct)
      FillMembers(def, *pValue, book);
    else
      pValue->SetAttValue(kData, initData);
  }
}

void LogTooManyDefaults(const char* function) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "既定値で作成する要素数が上限(%lld)を超えるスキーマです",
                   static_cast<long long>(kMaxDefaultElements));
}

}  // namespace

bool TZelPropertyDataList::FillDefaults(const zx::CXmlElement& schema, zx::CXmlElement& data) {
  CPropertyIndex index(data);
  CRuleBook book;
  const CRuleBook::CDefs& defs = book.Below(schema);
  const std::int64_t count = CountAll(defs, &index, book);
  if (count > kMaxDefaultElements) {
    LogTooManyDefaults("TZelPropertyDataList::MakeDefaultValueForAllSchema");
    return false;
  }
  // Nothing to create (a copy of a filled list): the walk would only look.
  if (count == 0) return true;
  for (const auto& def : defs) FillOne(*def.first, def.second, data, index, book);
  return true;
}

void TZelPropertyDataList::MakeDefaultValueForAllSchema() { FillDefaults(*m_schema.Get(), *m_data.Get()); }

void TZelPropertyDataList::MakeDefaultValueForOneSchema(zx::CXmlElement* pDef, zx::CXmlElement* pDataParent) {
  if (!pDef || !pDataParent) throw std::invalid_argument("TZelPropertyDataList::MakeDefaultValueForOneSchema");
  CPropertyIndex index(*pDataParent);
  CRuleBook book;
  const CRule rule = RuleOf(*pDef);
  if (CountOne(*pDef, rule, &index, book) > kMaxDefaultElements) {
    LogTooManyDefaults("TZelPropertyDataList::MakeDefaultValueForOneSchema");
    return;
  }
  FillOne(*pDef, rule, *pDataParent, index, book);
}

void TZelPropertyDataList::MakeInitData(const zx::CXmlElement* pDef, zx::CXmlElement& out) const {
  if (!pDef) throw std::invalid_argument("TZelPropertyDataList::MakeInitData");
  out = zx::CXmlElement(nullptr);
  out.SetName(kValue);
  if (!IsStruct(*pDef)) {
    out.SetAttValue(kData, pDef->GetAttValue(kInitData));
    return;
  }
  for (const zx::CXmlElement* pMember = pDef->GetFirstChildElement(kDefinition); pMember;
       pMember = pMember->GetNextElement(kDefinition)) {
    zx::CXmlElement* pProp = AppendChild(out, kProperty);
    pProp->SetAttValue(kName, pMember->GetAttValue(kName));
    // A plain member always gets one value; a structure member as many as
    // its minimum says.
    int count = 1;
    if (IsStruct(*pMember) && pMember->GetAttValue(kMinCount).Length() > 0)
      count = pMember->GetAtt(kMinCount).ToInt();
    for (int i = 0; i < count; ++i) MakeInitData(pMember, *AppendChild(*pProp, kValue));
  }
}
