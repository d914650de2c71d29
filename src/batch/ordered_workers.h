#pragma once
// Jobs done by worker threads and handed back in the order they were
// given, with a bounded number in flight so that memory does not grow with
// the number of jobs. With one thread the jobs are done at once in the
// caller's thread, no other thread started.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zelvo::batch {

template <typename Job>
class OrderedWorkers {
 public:
  // `work` runs on one job at a time in each thread and touches nothing
  // but its job and what is read-only.
  OrderedWorkers(int threads, std::function<void(Job&)> work)
      : work_(std::move(work)), in_caller_(threads <= 1) {
    if (in_caller_) return;
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
  }
  ~OrderedWorkers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    job_given_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  OrderedWorkers(const OrderedWorkers&) = delete;
  OrderedWorkers& operator=(const OrderedWorkers&) = delete;

  void Give(Job job) {
    if (in_caller_) {
      work_(job);
      slots_.push_back({std::move(job), true});
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      slots_.push_back({std::move(job), false});
    }
    job_given_.notify_one();
  }

  size_t InFlight() const {
    const std::lock_guard lock(mutex_);
    return slots_.size();
  }

  // The oldest job given, once done (waiting for it); false when none is
  // in flight.
  bool TakeOldest(Job& job) {
    std::unique_lock lock(mutex_);
    if (slots_.empty()) return false;
    job_done_.wait(lock, [this] { return slots_.front().done; });
    job = std::move(slots_.front().job);
    slots_.pop_front();
    ++first_number_;
    return true;
  }

  // The same without waiting: false unless the oldest is done.
  bool TakeOldestIfDone(Job& job) {
    {
      const std::lock_guard lock(mutex_);
      if (slots_.empty() || !slots_.front().done) return false;
    }
    return TakeOldest(job);
  }

 private:
  struct Slot {
    Job job;
    bool done = false;
  };

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      job_given_.wait(lock,
                      [this] { return stopping_ || next_number_ < first_number_ + slots_.size(); });
      if (next_number_ >= first_number_ + slots_.size()) return;  // stopping, nothing left
      // A deque keeps its elements in place as others are added or the
      // first ones taken, and nobody takes a slot before it is done.
      Slot& slot = slots_[next_number_++ - first_number_];
      lock.unlock();
      work_(slot.job);
      lock.lock();
      slot.done = true;
      job_done_.notify_all();
    }
  }

  std::function<void(Job&)> work_;
  bool in_caller_;
  mutable std::mutex mutex_;
  std::condition_variable job_given_;
  std::condition_variable job_done_;
  std::deque<Slot> slots_;   // in flight, oldest first
  size_t first_number_ = 0;  // of slots_.front(), counting every job given
  size_t next_number_ = 0;   // of the next job to start
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zelvo::batch
