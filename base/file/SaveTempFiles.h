#pragma once
#include <string>

// The temporary files of the atomic save: "<target>.<pid>.<n>.tmp" beside
// the target, renamed over it once complete. Paths are file-system (UTF-8)
// paths.
namespace zelfile {

// A name beside the target that no other writer uses.
std::string TempSaveName(const std::string& target);

// Deletes the temporary files of earlier saves of the target whose process
// no longer runs: a kill during a save leaves one behind, as large as the
// file, and nothing else would ever remove it.
void RemoveStaleTempSaves(const std::string& target);

}  // namespace zelfile
