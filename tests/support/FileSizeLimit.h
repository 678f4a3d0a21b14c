#pragma once
// A real limit on the size of the files this process writes, the way a disk
// that fills up stops a file: while one lives, the system refuses every byte
// past `bytes` of any file (EFBIG, "File too large"), below every buffer of the
// program and of Qt. SIGXFSZ, which would end the process, is ignored
// meanwhile. Both go back as they were when it ends.
//
//   { ScopedFileSizeLimit disk(4096); main->mnuFileSave->trigger(); }
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &previous_), 0);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << "the file-size limit could not be set";
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};
