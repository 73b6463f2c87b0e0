// The second half of reading a run's XML: generalization ends become class
// names, the associations are ordered and get the template argument values
// of the inheritance graph, and nested classes get inner-class associations.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "reverse/DoxygenXmlRun.h"
#include "reverse/ParseTemplateArgs.h"
#include "reverse/UseDoxygen.h"

namespace TUML::re {
namespace {

// The kind goes into the model name as well as into _rerationshipKind, so an association that
// changes its kind also changes its name.
constexpr int kRealization = 6;
constexpr int kInnerClass = 7;
const char* const kListEnd = "----------------------------------";

// Holds references only and lives for one call of Run, whose steps depend on their order. Ends
// must be class names before they are sorted, and deletions must be over before Sorted collects
// plain pointers to the associations. Inner-class associations come last, so FillTemplateArguments
// does not see them.
class CAssociationPhase {
 public:
  CAssociationPhase(UseDoxygen& re, const CRefidTables& tables, const CClassStereotypes& stereotypes,
                    CUmlClassDictionary& classes, CUmlAssociationDictionary& associations)
      : m_Re(re), m_Tables(tables), m_Stereotypes(stereotypes), m_Classes(classes), m_Associations(associations) {}

  bool Run() {
    Resolve();
    Purge();
    const std::vector<CUmlAssociation*> sorted = Sorted();
    for (CUmlAssociation* association : sorted)
      if (!FillTemplateArguments(*association)) return false;
    AddInnerClasses();
    Log(m_Re, "ＸＭＬ解析：終了");
    return true;
  }

 private:
  // Each association of a snapshot of the names, looked up again.
  template <class TVisit>
  void ForEachAssociation(TVisit visit) {
    // The visitor may delete or rename the association it is given, so the walk goes over a copied
    // list of names and not over the dictionary itself.
    std::deque<AnsiString> names;
    m_Associations._items.GetNameList(names);
    for (const AnsiString& name : names) {
      auto* association = dynamic_cast<CUmlAssociation*>(m_Associations._items.Find(name));
      if (!association) {
        Log(m_Re, name + " の関連・モデルの取得に失敗");
        continue;
      }
      visit(*association);
    }
  }

  // Changes an end or the kind. An association that would take the name of
  // another one is that one again, and goes.
  bool Change(CUmlAssociation& association, const AnsiString& end, int kind) {
    const AnsiString name = CUmlAssociation::MakeModelName(association._objectName[0], kind, end);
    // An unchanged association finds its own name in the dictionary; without the first test it
    // would be taken for a duplicate of itself and deleted.
    if (name != association.GetName() && m_Associations._items.IsExists(name)) {
      DebugLog(m_Re, "既に存在するため関係・モデルは追加しない");
      m_Associations._items.Delete(association.GetName());
      return false;
    }
    association._objectName[1] = end;
    association._rerationshipKind = static_cast<std::int8_t>(kind);
    association.UpdateObjectName();
    return true;
  }

  // Each end still holds the prefixed id that the compound reader stored, which is also the key
  // form of refidmap. A base that was not among the compounds read has no entry there, and its
  // association is dropped.
  void Resolve() {
    DebugLog(m_Re, "関連・ディクショナリrefid変換(開始)");
    ForEachAssociation([&](CUmlAssociation& association) {
      DebugLog(m_Re, association._objectName[1] + " の処理");
      const auto found = m_Tables.refidmap.find(zelstr::CZelStrW(zelstr::CZelStr(association._objectName[1])));
      if (found == m_Tables.refidmap.end()) {
        Log(m_Re, association._objectName[0] + "の基本クラスで解析できなかったものがありました");
        m_Associations._items.Delete(association.GetName());
        return;
      }
      AnsiString packageName, className;
      CUmlClassModel::SplitObjectID(Narrow(found->second), &packageName, &className);
      // Package "a" and class "B" give the end "a::B"; an empty package gives "::B", with the
      // leading colons kept.
      const AnsiString end = packageName + "::" + className;
      // On false the association has been deleted from the dictionary and must not be touched
      // again.
      if (!Change(association, end, association._rerationshipKind)) return;
      // Looks in the stereotypes taken before the run, not in the classes just read; a base
      // unknown there keeps its kind.
      const auto known = m_Stereotypes.find(end);
      if (known == m_Stereotypes.end()) {
        zelstr::CZelStr line;
        line.Format("クラスモデルの取得に失敗(%s)", end.c_str());
        DebugLog(m_Re, line);
      } else if (known->second == "interface") {
        Change(association, end, kRealization);
      }
    });
    DebugLog(m_Re, "関連・ディクショナリrefid変換(終了)");
  }

  // Pos is negative when the prefix does not occur, so an association stays only if both its ends
  // are free of ids.
  void Purge() {
    const zelstr::CZelStrW prefix(kRefidPrefix);
    ForEachAssociation([&](CUmlAssociation& association) {
      const AnsiString start = association._objectName[0], end = association._objectName[1];
      if (zelstr::CZelStrW(zelstr::CZelStr(start)).Pos(prefix) < 0 &&
          zelstr::CZelStrW(zelstr::CZelStr(end)).Pos(prefix) < 0)
        return;
      DebugLog(m_Re, start + " : " + end + " : を持つ関連・モデルを削除した");
      m_Associations._items.Delete(association.GetName());
    });
  }

  std::vector<CUmlAssociation*> Sorted() {
    std::vector<CUmlAssociation*> sorted;
    ForEachAssociation([&](CUmlAssociation& association) { sorted.push_back(&association); });
    // The lesser key is sorted first. This works because the second sort is stable: associations
    // that compare equal on their start keep the order by end that the first sort gave them.
    std::stable_sort(sorted.begin(), sorted.end(), CUmlAssociation::CEndNameAsc());
    std::stable_sort(sorted.begin(), sorted.end(), CUmlAssociation::CStartNameAsc());
    if (IsDebugRun()) {
      Log(m_Re, "ソート済みのデータ----------------");
      for (const CUmlAssociation* association : sorted)
        Log(m_Re, association->GetName() + " / " + association->_objectName[0] + " / " + association->_objectName[1]);
      Log(m_Re, kListEnd);
      ListTable("refidmapの内容----------------", m_Tables.refidmap);
      ListTable("refidmapRevの内容----------------", m_Tables.refidmapRev);
      ListTable("refidFileMapの内容----------------", m_Tables.refidFileMap);
    }
    return sorted;
  }

  template <class TMap>
  void ListTable(const char* caption, const TMap& table) {
    Log(m_Re, caption);
    for (const auto& [key, value] : table)
      Log(m_Re, AnsiString("first = ") + Narrow(key) + " / second = " + AnsiString(zelstr::CZelStr(value)));
    Log(m_Re, kListEnd);
  }

  // False ends the run: the start class is not one of the run's compounds.
  bool FillTemplateArguments(CUmlAssociation& association) {
    zelstr::CZelStr start(association._objectName[0]);
    // refidmapRev is keyed by the compound names as Doxygen wrote them, so "::Foo" (length 5) is
    // cut to its last 3 characters, "Foo", before the search.
    if (start.Length() >= 2 && start.c_str()[0] == ':' && start.c_str()[1] == ':') start.SubStr(2, start.Length() - 2);
    const auto refid = m_Tables.refidmapRev.find(zelstr::CZelStrW(start));
    if (refid == m_Tables.refidmapRev.end()) {
      Log(m_Re, AnsiString("クラス名からrefidの変換に失敗した : ") + association.GetName());
      return false;
    }
    const auto file = m_Tables.refidFileMap.find(refid->second);
    if (file == m_Tables.refidFileMap.end()) {
      Log(m_Re, AnsiString("refidからファイル名の取得に失敗 : ") + Narrow(refid->second));
      return false;
    }
    DebugLog(m_Re, AnsiString("成功 : refid = ") + Narrow(refid->second) + "  filename = " + AnsiString(file->second));
    // The file was parsed once when it was read, and its graph kept: a
    // second parse per association would only give the same nodes.
    const auto graph = m_Tables.graphs.find(refid->second);
    // A compound without a graph does not end the run: its association keeps the template
    // arguments it had. The reader makes an entry for each compound, graph or not, so present has
    // to be tested as well.
    if (graph == m_Tables.graphs.end() || !graph->second.present) return Log(m_Re, "inheritancegraphの取得に失敗"), true;

    const std::vector<zelstr::CZelStrW> children = ChildNodesOf(graph->second, refid->second);
    zelstr::CZelStr count;
    count.Format("refidList = %d", static_cast<int>(children.size()));
    DebugLog(m_Re, count);
    association._templateArgs.clear();
    for (const zelstr::CZelStrW& id : children) AppendEdgeLabelArguments(graph->second, id, association);
    return true;
  }

  // The ids of the child nodes of the class's own node.
  std::vector<zelstr::CZelStrW> ChildNodesOf(const CInheritanceGraph& graph, const zelstr::CZelStrW& key) {
    // A node has an id of its own besides the refid it links to. The class's node is found by its
    // link, with the prefix added to match the key; the child ids returned are later compared with
    // the nodes' own ids.
    for (const CGraphNode& node : graph.nodes) {
      if (!node.hasLink) continue;
      DebugLog(m_Re, "link発見");
      const zelstr::CZelStrW linked = zelstr::CZelStrW(kRefidPrefix) + node.linkRefid;
      DebugLog(m_Re, AnsiString("refid = ") + Narrow(linked));
      if (linked != key) continue;
      for (const zelstr::CZelStrW& child : node.childRefids) DebugLog(m_Re, AnsiString("childnode refid = ") + Narrow(child));
      return node.childRefids;
    }
    return {};
  }

  void AppendEdgeLabelArguments(const CInheritanceGraph& graph, const zelstr::CZelStrW& id,
                                CUmlAssociation& association) {
    DebugLog(m_Re, AnsiString("*i = ") + Narrow(id));
    for (const CGraphNode& node : graph.nodes) {
      DebugLog(m_Re, AnsiString("pNodeEle#id = ") + Narrow(node.id));
      if (node.id != id) continue;
      if (!node.hasEdgeLabel) return;
      // The parser is given a whole template head: a label "< int >" is passed on as "template <
      // int >".
      const zelstr::CZelStrW text = zelstr::CZelStrW(L"template ") + node.edgeLabel;
      DebugLog(m_Re, Narrow(text));
      CParseTemplateArgsInfo info;
      const bool parsed = parseMainTemplateArgs1(text, &info);
      DebugLog(m_Re, AnsiString("テンプレート引数のパース結果 = ") + (parsed ? "true" : "false"));
      DebugLog(m_Re, AnsiString("テンプレート引数のパースエラー = ") + AnsiString(info.m_Message));
      if (!parsed) return;
      int number = 0;
      for (const CTemplateArg& arg : info.m_Args) {
        DebugLog(m_Re, AnsiString(zelstr::CZelStr(++number)) + " : " + Narrow(arg.m_Text));
        // The current size as index appends: if the first child gave two arguments, those of the
        // next child start at 2.
        association.SetTemplateArg(static_cast<int>(association._templateArgs.size()), Narrow(arg.m_Text));
      }
      return;
    }
  }

  // A class counts as nested when its package part is itself a class in the dictionary. For the
  // package "Outer" the names "Outer" and then "::Outer" are tried, since a class outside any
  // package may be stored with the leading colons. A plain namespace matches neither and is passed
  // over.
  void AddInnerClasses() {
    std::deque<AnsiString> names;
    m_Classes._items.GetNameList(names);
    for (const AnsiString& name : names) {
      AnsiString packageName;
      CUmlClassModel::SplitObjectID(name, &packageName, nullptr);
      AnsiString outer;
      if (m_Classes._items.IsExists(packageName)) {
        outer = packageName;
      } else if (m_Classes._items.IsExists(AnsiString("::") + packageName)) {
        outer = AnsiString("::") + packageName;
      } else {
        continue;
      }
      AddAssociation(m_Re, m_Associations, name, outer, kInnerClass);
    }
  }

  UseDoxygen& m_Re;
  const CRefidTables& m_Tables;
  const CClassStereotypes& m_Stereotypes;
  CUmlClassDictionary& m_Classes;
  CUmlAssociationDictionary& m_Associations;
};

}  // namespace

// To be called when all compound files have been read, as a base may be described in any of them.
bool RunAssociationPhase(UseDoxygen& re, const CRefidTables& tables, const CClassStereotypes& stereotypes,
                         CUmlClassDictionary& classDictionary, CUmlAssociationDictionary& associationDictionary) {
  return CAssociationPhase(re, tables, stereotypes, classDictionary, associationDictionary).Run();
}

}  // namespace TUML::re
