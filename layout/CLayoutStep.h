#pragma once

#include "layout/ALTypes.h"

#include <memory>
#include <vector>

namespace zel::al {

class CNode;
class CRowPool;
struct CSetupInfo;

// The layout step of zel::al::Execute, able to weigh the pairs of each row on
// several threads. Whatever the number of threads, a step leaves the same bits.
// The worker threads live as long as the object; one step runs at a time.
class CLayoutStep {
public:
    // threads counts the calling thread; 1 starts no thread and takes no lock.
    explicit CLayoutStep(int threads = 1);
    ~CLayoutStep();
    CLayoutStep(const CLayoutStep&) = delete;
    CLayoutStep& operator=(const CLayoutStep&) = delete;

    // One step over list, as zel::al::Execute: true, or an exception.
    bool Execute(std::vector<CNode>* list, const CSetupInfo& setup);

private:
    std::unique_ptr<CRowPool> pool_;
    std::vector<CMoveSize> moves_;
    // A row's shares for its own entry, by partner, summed in partner order after
    // the row so that the sum has the same bits on any number of threads.
    std::vector<CMoveSize> shares_;
    std::vector<unsigned char> counted_;
};

}  // namespace zel::al
