#include "ui/property/SchemaDefaults.h"

#include <algorithm>

#include "ui/property/PropertyIndex.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "xml/dom/CXmlElement.h"

namespace zel::proptree {

namespace {

using CRule = CSchemaDefaults::CRule;
using CRules = std::vector<CRule>;

constexpr std::int64_t kMax = CSchemaDefaults::kMaxElements;

// Counts stop just above the bound, so that no product overflows.
std::int64_t Capped(std::int64_t n) { return std::min(n, kMax + 1); }

std::int64_t CountAll(const CRules& rules, const zx::CXmlElement* pParent);

// The rule of def, false when it asks for nothing: most definitions of the
// shipped schemas give no default and are told apart without reading the
// rest.
bool ReadRule(const zx::CXmlElement& def, CRule& rule) {
  const CTreeNames& names = TreeNames();
  rule.isStruct = def.GetAttValue(names.type) == names.typeStruct;
  if (!rule.isStruct && !def.IsExistAtt(names.initData)) return false;
  rule.minCount = def.IsExistAtt(names.minCount) ? def.GetAtt(names.minCount).ToInt() : 1;
  if (rule.minCount == 0 && !rule.isStruct) return false;
  rule.name = def.GetAttValue(names.name);
  if (!rule.isStruct) {
    rule.initData = def.GetAttValue(names.initData);
    return true;
  }
  FindChild(def, names.definition, [&](const zx::CXmlElement& member) {
    CRule memberRule;
    if (ReadRule(member, memberRule)) rule.members.push_back(std::move(memberRule));
    return false;
  });
  rule.perNewValue = 1 + CountAll(rule.members, nullptr);
  return true;
}

// Elements that filling the rule into a parent whose property of its name
// is pProp (null: missing) would create, at most one more than the bound.
std::int64_t CountOne(const CRule& rule, const zx::CXmlElement* pProp) {
  std::int64_t count = pProp ? 0 : 1;
  std::int64_t existing = 0;
  // Values are read only where they matter: for a minimum, or for the
  // members they might lack.
  if (pProp && (rule.minCount > 0 || !rule.members.empty())) {
    const zelstr::CZelStrW& value = TreeNames().value;
    for (const zx::CXmlElement* pValue = pProp->GetFirstChildElement(value); pValue;
         pValue = pValue->GetNextElement(value)) {
      ++existing;
      if (!rule.members.empty()) count = Capped(count + CountAll(rule.members, pValue));
      if (count > kMax) return count;
    }
  }
  const std::int64_t missing = std::max<std::int64_t>(0, rule.minCount - existing);
  if (missing > 0) count = Capped(count + missing * rule.perNewValue);
  return count;
}

// With this few rules, one walk over the parent's children that matches
// each against them costs less than hashing every property name.
constexpr std::size_t kFewRules = 8;

// The first property of each rule's name below the parent, in rule order.
void FindFew(const CRules& rules, const zx::CXmlElement& parent, const zx::CXmlElement** found) {
  std::size_t left = rules.size();
  for (std::size_t i = 0; i < rules.size(); ++i) found[i] = nullptr;
  FindChild(parent, TreeNames().property, [&](const zx::CXmlElement& property) {
    const zx::CXmlAttribute* pName = property.FindAtt(TreeNames().name);
    static const zelstr::CZelStrW kNoName;
    const zelstr::CZelStrW& name = pName ? pName->m_value : kNoName;
    for (std::size_t i = 0; i < rules.size(); ++i) {
      if (found[i] || !SameName(rules[i].name, name)) continue;
      found[i] = &property;
      --left;
    }
    return left == 0;
  });
}

std::int64_t CountAll(const CRules& rules, const zx::CXmlElement* pParent) {
  if (rules.empty()) return 0;
  std::int64_t count = 0;
  if (!pParent) {
    for (std::size_t i = 0; i < rules.size() && count <= kMax; ++i) count = Capped(count + CountOne(rules[i], nullptr));
    return count;
  }
  if (rules.size() <= kFewRules) {
    const zx::CXmlElement* found[kFewRules];
    FindFew(rules, *pParent, found);
    for (std::size_t i = 0; i < rules.size() && count <= kMax; ++i) count = Capped(count + CountOne(rules[i], found[i]));
    return count;
  }
  const CPropertyIndex index(*pParent);
  for (std::size_t i = 0; i < rules.size() && count <= kMax; ++i)
    count = Capped(count + CountOne(rules[i], index.Find(rules[i].name)));
  return count;
}

void FillAll(const CRules& rules, zx::CXmlElement& parent);

void FillOne(const CRule& rule, zx::CXmlElement& parent, CPropertyIndex& index) {
  const CTreeNames& names = TreeNames();
  zx::CXmlElement* pProp = index.FindOrAppend(parent, rule.name);
  if (!rule.members.empty()) {
    for (zx::CXmlElement* pValue = pProp->GetFirstChildElement(names.value); pValue;
         pValue = pValue->GetNextElement(names.value)) {
      FillAll(rule.members, *pValue);
    }
  }
  for (int count = pProp->GetElementCount(names.value); count < rule.minCount; ++count) {
    zx::CXmlElement* pValue = AppendChild(*pProp, names.value);
    if (rule.isStruct)
      FillAll(rule.members, *pValue);
    else
      pValue->SetAttValue(names.data, rule.initData);
  }
}

void FillAll(const CRules& rules, zx::CXmlElement& parent) {
  if (rules.empty()) return;
  CPropertyIndex index(parent);
  for (const CRule& rule : rules) FillOne(rule, parent, index);
}

}  // namespace

CSchemaDefaults::CSchemaDefaults(const zx::CXmlElement& schema) {
  FindChild(schema, TreeNames().definition, [&](const zx::CXmlElement& def) {
    CRule rule;
    if (ReadRule(def, rule)) m_rules.push_back(std::move(rule));
    return false;
  });
}

CSchemaDefaults CSchemaDefaults::OfDefinition(const zx::CXmlElement& def) {
  CSchemaDefaults defaults;
  CRule rule;
  if (ReadRule(def, rule)) defaults.m_rules.push_back(std::move(rule));
  return defaults;
}

std::int64_t CSchemaDefaults::Count(const zx::CXmlElement& parent) const { return CountAll(m_rules, &parent); }

void CSchemaDefaults::Fill(zx::CXmlElement& parent) const { FillAll(m_rules, parent); }

}  // namespace zel::proptree
