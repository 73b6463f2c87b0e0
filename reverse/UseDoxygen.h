#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "base/string/ZelStr.h"
#include "reverse/ClassStereotypes.h"
#include "system/AnsiString.h"

namespace TUML {
class CUmlAssociationDictionary;
class CUmlClassDictionary;
}  // namespace TUML

namespace TUML::re {

class IUseDoxygenOutput;

// The object through which a caller runs reverse engineering, and the one
// road of every line of a run to the caller's sink. It does not own the
// sink; the runs reach the sink only through this object, so it is not
// copied.
class UseDoxygen {
 public:
  // A null sink throws std::invalid_argument "引数が異常です (output=NULL)".
  explicit UseDoxygen(IUseDoxygenOutput* output);
  UseDoxygen(const UseDoxygen&) = delete;
  UseDoxygen& operator=(const UseDoxygen&) = delete;
  // Stops the runs under way (Doxygen ended, its XML not read, the work
  // folder removed, a line written) and waits for them; a worker waiting
  // for the main thread is served meanwhile. A stopped run calls no
  // OnEndedRE, and none comes after this returns.
  ~UseDoxygen();

  // Writes a Doxygen configuration for the named class dictionary's input
  // and include paths into a fresh work folder under the user's cache
  // folder, starts Doxygen there and hands it to a worker thread, which ends
  // the run with OnEndedRE on the main thread. euc selects the template that
  // has Doxygen read the sources through the encoding filter. True once the
  // worker runs; false, after its lines, when the run ended before. Main
  // thread only.
  bool ExecuteReverseEngineering(AnsiString projectName, AnsiString classDictionaryName,
                                 AnsiString associationDictionaryName, bool euc,
                                 const CUmlClassDictionary& classDictionary,
                                 const CUmlAssociationDictionary& associationDictionary);

  // Each non-null line goes to its log: ours first, with the time of day
  // "hh:mm:ss " put in front of the caller's own string, then Doxygen's
  // message and error lines as they are. Every line is followed by one more
  // OnOutputLog inside the same lock. Always true.
  bool ExecuteReverseEngineeringOutputLog(AnsiString* reverseEngineering, AnsiString* doxygenMessage,
                                          AnsiString* doxygenError);
  // Removes the work folder of a run (links in it are removed, not
  // followed) unless the application's debug flag keeps it, and says which
  // in our log. False when the folder could not be removed.
  bool ExecuteReverseEngineeringAfter(AnsiString workFolder);

  // outStr becomes text without the first free-standing occurrence of word:
  // one that starts the text or follows a blank, tab, CR or LF, and is
  // followed by one of them (the end of the text does not count). The
  // whitespace stays. True when a word was taken out. A null outStr throws
  // std::invalid_argument "UseDoxygen::ExclusionWord : outStr==NULL".
  // Reads the XML that Doxygen wrote below workFolder ("xml/") into the class
  // dictionary (emptied first) and the association dictionary (kept, but
  // every association whose end is no class of this run goes). The
  // stereotypes stand for the project's class dictionaries, which the
  // worker thread must not read: a base the project knows as an interface
  // gives a realization. False when a start class has no refid or file.
  // Runs on the worker thread.
  bool ExecuteReverseEngineeringXML(AnsiString projectName, AnsiString classDictionaryName,
                                    AnsiString associationDictionaryName, AnsiString workFolder,
                                    AnsiString language, CUmlClassDictionary& classDictionary,
                                    CUmlAssociationDictionary& associationDictionary,
                                    const CClassStereotypes& stereotypes);

  static bool ExclusionWord(zelstr::CZelStr text, zelstr::CZelStr* outStr, zelstr::CZelStr word);

  // What a run's worker asks of its run object.
  IUseDoxygenOutput* GetOutput() const { return m_pOutput; }
  bool IsStopping() const { return m_Stopping; }
  void RunStarted();
  // The worker's last use of this object.
  void RunEnded();

 private:
  IUseDoxygenOutput* m_pOutput;
  std::mutex m_RunMutex;
  std::condition_variable m_RunsEnded;
  int m_Runs = 0;
  std::atomic<bool> m_Stopping{false};
};

}  // namespace TUML::re
