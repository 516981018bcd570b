#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

// A thread object in the manner the conversion worker expects: created suspended, resumed by
// its owner, able to suspend itself, to be asked to end, to free itself when its body ends, and
// to run a step on the main thread and wait for it.
//
// The main thread is the thread of the QCoreApplication; it must run an event loop for the
// main-thread steps to run.
//
// Ending: EndAll() (main thread) ends every worker that exists and frees those set to free
// themselves; the program calls it when it closes, before the QCoreApplication goes. A worker
// that is parked or was never started simply ends; a running one is asked to end (its
// EndRequested() unblocks it); one waiting for a main-thread step that has not begun is given
// WorkerThread::Ended instead. Afterwards no worker thread is left running.
namespace platform {

class WorkerThread {
 public:
  // Thrown by Synchronize in the worker when EndAll ends it before the step could run.
  struct Ended : std::exception {
    const char* what() const noexcept override { return "the worker was ended"; }
  };

  WorkerThread();  // suspended: the body starts at the first Resume
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  // Only for a worker whose thread is not running (never started, or its body has ended).
  virtual ~WorkerThread();

  // Starts the body the first time; after that wakes the body from Suspend. A resume that
  // comes before the body suspends is kept, so the next Suspend returns at once.
  void Resume();
  // Asks the body to end: sets Terminated() and wakes Suspend.
  void Terminate();
  bool Terminated() const { return terminateRequested_.load(); }
  // When set, the worker is deleted (on the main thread) once its body has ended.
  void SetFreeOnTerminate(bool freeOnTerminate) { freeOnTerminate_ = freeOnTerminate; }

  // Ends every worker that exists, waits for their threads and deletes those set to free
  // themselves. Main thread, outside any step run by Synchronize.
  static void EndAll();
  // Workers that exist (not yet deleted).
  static std::size_t LiveCount();

 protected:
  // The thread body. An exception that leaves it ends the body (and is not reported).
  virtual void Execute() = 0;
  // Called on the main thread by EndAll after Terminate(): unblock whatever the body waits on.
  virtual void EndRequested() {}

  // From inside Execute: park until Resume or Terminate.
  void Suspend();
  // Runs `step` on the main thread and waits for it; an exception it throws is thrown here.
  // On the main thread itself the step simply runs. Throws Ended when the workers are being
  // ended and the step has not begun.
  static void Synchronize(const std::function<void()>& step);

 private:
  class Thread : public QThread {
   public:
    explicit Thread(WorkerThread& owner) : owner_(owner) {}

   protected:
    void run() override { owner_.RunBody(); }

   private:
    WorkerThread& owner_;
  };

  void RunBody();
  void Join();  // waits until the thread has ended
  static void FreeEnded(std::uint64_t serial);

  const std::uint64_t serial_;
  Thread thread_{*this};
  std::atomic<bool> terminateRequested_{false};
  std::atomic<bool> freeOnTerminate_{false};
  std::mutex suspendMutex_;
  std::condition_variable resumed_;
  bool started_ = false;
  bool resumePending_ = false;
};

}  // namespace platform
