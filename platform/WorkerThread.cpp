#include "platform/WorkerThread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Every worker that exists, by serial number, and the state its main-thread steps share.
// A serial rather than the address names a worker in a queued deletion, so that a deletion
// that arrives late can never meet another worker at the same address.
struct Registry {
  std::mutex mutex;
  std::map<std::uint64_t, WorkerThread*> workers;
  std::uint64_t nextSerial = 1;
  bool endingAll = false;
  std::condition_variable callsChanged;  // a step finished, or EndAll began
};

Registry& Workers() {
  // Never destroyed: a worker thread may still look at it while the process ends.
  static Registry* registry = new Registry;
  return *registry;
}

// One step handed to the main thread. Guarded by the registry's mutex.
struct MainThreadCall {
  enum class State { Pending, Running, Done, Cancelled };
  explicit MainThreadCall(const std::function<void()>& s) : step(s) {}
  std::function<void()> step;
  State state = State::Pending;
  std::exception_ptr error;
};

void RunOnMainThread(const std::shared_ptr<MainThreadCall>& call) {
  Registry& registry = Workers();
  {
    std::lock_guard lock(registry.mutex);
    // The worker gave up waiting (EndAll) and may be gone: the step must not run.
    if (call->state == MainThreadCall::State::Cancelled) return;
    call->state = MainThreadCall::State::Running;
  }
  try {
    call->step();
  } catch (...) {
    call->error = std::current_exception();
  }
  {
    std::lock_guard lock(registry.mutex);
    call->state = MainThreadCall::State::Done;
  }
  registry.callsChanged.notify_all();
}

bool OnMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && app->thread() == QThread::currentThread();
}

}  // namespace

WorkerThread::WorkerThread()
    : serial_([] {
        Registry& registry = Workers();
        std::lock_guard lock(registry.mutex);
        return registry.nextSerial++;
      }()) {
  Registry& registry = Workers();
  std::lock_guard lock(registry.mutex);
  registry.workers.emplace(serial_, this);
}

WorkerThread::~WorkerThread() {
  Registry& registry = Workers();
  std::lock_guard lock(registry.mutex);
  registry.workers.erase(serial_);
}

void WorkerThread::Resume() {
  std::unique_lock lock(suspendMutex_);
  if (!started_) {
    started_ = true;
    lock.unlock();
    thread_.start();
    return;
  }
  resumePending_ = true;
  lock.unlock();
  resumed_.notify_all();
}

void WorkerThread::Terminate() {
  {
    std::lock_guard lock(suspendMutex_);
    terminateRequested_ = true;
  }
  resumed_.notify_all();
}

void WorkerThread::Suspend() {
  std::unique_lock lock(suspendMutex_);
  resumed_.wait(lock, [this] { return resumePending_ || terminateRequested_.load(); });
  resumePending_ = false;
}

void WorkerThread::RunBody() {
  try {
    Execute();
  } catch (const Ended&) {
    // The program is ending the workers; nobody waits for a report.
  } catch (...) {
    // The body ends by its error, as a thread body does; no one is left to tell.
  }
  const bool freeOnEnd = freeOnTerminate_;
  const std::uint64_t serial = serial_;
  {
    // Marks the body's last touch of this object; Join takes the same lock after the thread.
    std::lock_guard lock(suspendMutex_);
  }
  if (!freeOnEnd) return;
  // The thread object cannot be deleted from its own thread: the main thread does it. Without an
  // application the worker stays registered and EndAll frees it.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        app, [serial] { FreeEnded(serial); }, Qt::QueuedConnection);
  }
}

void WorkerThread::Join() {
  thread_.wait();
  // Pairs with the lock at the end of RunBody, so that what the body did is seen here even by
  // tools that cannot look inside QThread::wait.
  std::lock_guard lock(suspendMutex_);
}

void WorkerThread::FreeEnded(std::uint64_t serial) {
  WorkerThread* worker = nullptr;
  {
    Registry& registry = Workers();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.workers.find(serial);
    if (found == registry.workers.end()) return;  // EndAll has freed it already
    worker = found->second;
    registry.workers.erase(found);
  }
  worker->Join();  // run() may not have returned yet
  delete worker;
}

void WorkerThread::Synchronize(const std::function<void()>& step) {
  if (OnMainThread()) {
    step();
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) throw std::logic_error("no application to run a main-thread step");

  Registry& registry = Workers();
  auto call = std::make_shared<MainThreadCall>(step);
  {
    std::lock_guard lock(registry.mutex);
    if (registry.endingAll) throw Ended();
  }
  QMetaObject::invokeMethod(
      app, [call] { RunOnMainThread(call); }, Qt::QueuedConnection);
  std::unique_lock lock(registry.mutex);
  // A step that has begun is always waited for: the main thread is running it, so it returns.
  registry.callsChanged.wait(lock, [&] {
    return call->state == MainThreadCall::State::Done ||
           (registry.endingAll && call->state == MainThreadCall::State::Pending);
  });
  if (call->state == MainThreadCall::State::Pending) {
    call->state = MainThreadCall::State::Cancelled;
    throw Ended();
  }
  if (call->error) std::rethrow_exception(call->error);
}

void WorkerThread::EndAll() {
  Registry& registry = Workers();
  std::vector<WorkerThread*> workers;
  {
    std::lock_guard lock(registry.mutex);
    registry.endingAll = true;
    for (const auto& [serial, worker] : registry.workers) workers.push_back(worker);
  }
  // Workers waiting for a step that will now never run give up.
  registry.callsChanged.notify_all();

  for (WorkerThread* worker : workers) {
    worker->Terminate();
    worker->EndRequested();
  }
  for (WorkerThread* worker : workers) worker->Join();
  for (WorkerThread* worker : workers) {
    if (worker->freeOnTerminate_) delete worker;
  }

  std::lock_guard lock(registry.mutex);
  registry.endingAll = false;
}

std::size_t WorkerThread::LiveCount() {
  Registry& registry = Workers();
  std::lock_guard lock(registry.mutex);
  return registry.workers.size();
}

}  // namespace platform
