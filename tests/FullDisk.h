#pragma once
// A disk that takes only `room` more bytes of any file the process writes: the soft file-size
// limit is lowered for as long as this lives, with SIGXFSZ ignored, so that a write past it
// fails with EFBIG as one on a full disk fails, rather than ending the test. Needs no root: the
// limit goes back up to where it was when this goes.
#include <signal.h>
#include <sys/resource.h>

namespace test {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = room;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        handler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    sighandler_t handler_ = SIG_DFL;
    bool ok_ = false;
};

} // namespace test
