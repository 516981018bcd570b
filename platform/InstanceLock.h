#pragma once

#include <string>

#include "platform/UniqueFd.h"

namespace platform {

// The user's private folder for the single-instance lock: "quillmotion" in the user's runtime
// folder /run/user/UID when that is a folder of the user's own that only they may enter, else
// in $XDG_CACHE_HOME (else ~/.cache). It depends on the user alone, not on XDG_RUNTIME_DIR, so
// that every start of one user meets the same lock; and it is never a folder shared with other
// users, where anyone could plant a file or link under the name and so stop every start. ""
// when no folder is known.
std::string InstancePrivateFolder();

// Where the lock file for `name` lives: "<name>.lock" in InstancePrivateFolder().
std::string InstanceLockPath(const std::string& name);

// A single-instance guard: an exclusive advisory lock (flock) on a file named after `name`,
// held for the life of the object. The kernel drops the lock when the process ends, so a
// crashed instance never blocks the next start.
//
// The private folder is created with mode 0700 and checked through its descriptor before use: a
// folder of ours that others may enter is tightened to 0700; a link, or a folder owned by
// someone else, is not used. Then no lock can be had, and the program starts without the
// single-instance guarantee rather than not at all.
class InstanceLock {
 public:
  explicit InstanceLock(const std::string& name);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // This process holds the lock.
  bool Acquired() const { return state_ == State::Held; }
  // Another process holds the lock: this start is the second one.
  bool HeldByAnother() const { return state_ == State::HeldByAnother; }

 private:
  enum class State { Held, HeldByAnother, Unavailable };
  State state_ = State::Unavailable;
  UniqueFd file_;  // the locked file while held
};

}  // namespace platform
