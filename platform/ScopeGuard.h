#pragma once

#include <utility>

namespace platform {

// Runs `action` when the scope is left, by return or by exception, unless Dismiss was called
// first: the undo of a step that only stands when what follows succeeds.
template <typename Action>
class ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed_) action_();
  }

  // What the guard would undo is to stay.
  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace platform
