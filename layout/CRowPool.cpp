#include "layout/CRowPool.h"

#include <algorithm>

namespace zel::al {

namespace {

constexpr std::uint64_t kPieceMask = 0xffffffffu;
// Fewer pairs than this in a piece cost more to hand over than to compute.
constexpr int kMinGrain = 16;
// Pieces per thread, so that a slow or preempted thread delays a range little.
constexpr int kPiecesPerThread = 4;
// Busy waits before a worker sleeps: long enough to bridge the gap between two
// rows of a step, short enough not to burn a core between steps.
constexpr int kSpins = 20000;

void Pause(int round)
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (round % 64 == 63) {
        std::this_thread::yield();  // let a preempted thread of ours run
    }
}

}  // namespace

CRowPool::CRowPool(int threads)
{
    for (int i = 1; i < threads; ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

CRowPool::~CRowPool()
{
    if (workers_.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_.store(true);
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void CRowPool::RunPieces(int begin, int end, Task task, void* context)
{
    const int count = end - begin;
    if (count <= 0) {
        return;
    }
    const int threads = static_cast<int>(workers_.size()) + 1;
    const int wanted = std::min(threads * kPiecesPerThread, count / kMinGrain);
    if (wanted <= 1) {
        task(context, begin, end);
        return;
    }
    begin_ = begin;
    end_ = end;
    grain_ = (count + wanted - 1) / wanted;
    pieces_ = (count + grain_ - 1) / grain_;
    task_ = task;
    context_ = context;
    done_.store(0, std::memory_order_relaxed);
    ++serial_;
    ticket_.store((static_cast<std::uint64_t>(serial_) << 32) | static_cast<std::uint32_t>(pieces_));
    if (sleepers_.load() > 0) {
        { std::lock_guard<std::mutex> lock(mutex_); }
        wake_.notify_all();
    }
    while (RunOnePiece()) {
    }
    for (int round = 0; done_.load(std::memory_order_acquire) != pieces_; ++round) {
        Pause(round);
    }
}

bool CRowPool::RunOnePiece()
{
    std::uint64_t ticket = ticket_.load(std::memory_order_acquire);
    while ((ticket & kPieceMask) != 0) {
        if (ticket_.compare_exchange_weak(ticket, ticket - 1, std::memory_order_acq_rel,
                                          std::memory_order_acquire)) {
            // The claim holds the range still until done_ counts this piece.
            const int piece = pieces_ - static_cast<int>(ticket & kPieceMask);
            const int first = begin_ + piece * grain_;
            task_(context_, first, std::min(end_, first + grain_));
            done_.fetch_add(1, std::memory_order_release);
            return true;
        }
    }
    return false;
}

void CRowPool::Work()
{
    int round = 0;
    for (;;) {
        if (RunOnePiece()) {
            round = 0;
            continue;
        }
        if (stop_.load(std::memory_order_acquire)) {
            return;
        }
        if (++round < kSpins) {
            Pause(round);
            continue;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        sleepers_.fetch_add(1);
        wake_.wait(lock, [this] { return stop_.load() || (ticket_.load() & kPieceMask) != 0; });
        sleepers_.fetch_sub(1);
        round = 0;
    }
}

}  // namespace zel::al
