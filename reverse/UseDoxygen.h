#pragma once
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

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
  ~UseDoxygen();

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
  static bool ExclusionWord(zelstr::CZelStr text, zelstr::CZelStr* outStr, zelstr::CZelStr word);

 private:
  IUseDoxygenOutput* m_pOutput;
};

}  // namespace TUML::re
