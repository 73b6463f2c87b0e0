#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace zel::al {

// A fixed set of worker threads that, together with the calling thread, runs the
// pieces of one index range at a time. The workers live as long as the pool, so a
// range costs no thread start and no allocation.
class CRowPool {
public:
    // threads counts the calling thread; values below 2 start no worker.
    explicit CRowPool(int threads);
    ~CRowPool();
    CRowPool(const CRowPool&) = delete;
    CRowPool& operator=(const CRowPool&) = delete;

    // Calls f(first, last) on pieces that cover [begin, end) exactly once and
    // returns when all are done. f must not throw.
    template <class F>
    void Run(int begin, int end, F& f)
    {
        RunPieces(begin, end, &Call<F>, &f);
    }

private:
    using Task = void (*)(void* context, int first, int last);

    template <class F>
    static void Call(void* context, int first, int last)
    {
        (*static_cast<F*>(context))(first, last);
    }

    void RunPieces(int begin, int end, Task task, void* context);
    // Claims one piece of the published range and runs it; false when none is left.
    bool RunOnePiece();
    void Work();

    // The published range; written only while no piece of it is claimed or running.
    int begin_ = 0;
    int end_ = 0;
    int grain_ = 1;
    int pieces_ = 0;
    Task task_ = nullptr;
    void* context_ = nullptr;

    // The range's number in the high half and its pieces not yet claimed in the low
    // half, so that a claim can never take a piece of an older range.
    std::atomic<std::uint64_t> ticket_{0};
    std::atomic<int> done_{0};
    std::uint32_t serial_ = 0;

    std::atomic<int> sleepers_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::thread> workers_;
};

}  // namespace zel::al
